/*
 * Finds the MASK resource, decodes it and turns it into a collision map, with DibError for a
 * missing, malformed or wrongly sized picture.
 */
#include "engine/ArenaMask.h"

#include "engine/Dib.h"
#include "resources/Resources.h"

namespace vlnovec {

CollisionBitmap LoadArenaMask() {
  const auto data = FindResource("MASK", kBitmapResource);
  if (!data) throw DibError("the picture MASK is missing from the program");
  return CollisionBitmap::FromDib(ParseDib(*data));
}

}  // namespace vlnovec
