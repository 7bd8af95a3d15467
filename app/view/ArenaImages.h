#pragma once

#include <QImage>

namespace vlnovec {

// The background picture BACK as a full-colour image. Throws DibError when the
// picture is missing or malformed.
QImage LoadBackPicture();

}  // namespace vlnovec
