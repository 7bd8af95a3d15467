#pragma once

#include <QImage>
#include <QRect>
#include <vector>

namespace vlnovec {

// The boxes in which two pictures of the same size differ, in tiles of a
// few pixels joined along each row of tiles: what must be repainted to turn
// the one into the other. Pictures of different size or format differ
// everywhere.
std::vector<QRect> DifferingBoxes(const QImage& before, const QImage& after);

}  // namespace vlnovec
