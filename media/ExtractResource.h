#pragma once

#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace vlnovec {

// Writes the raw data resource ResName into a new file of its own in the
// temporary folder, named "Tav" + a unique part + "." + Ext, and returns its
// full path. On failure the user gets an error box (parented to parent) and
// the result is empty; no file is left behind.
std::string ExtractResource(QWidget* parent, std::string_view ResName, std::string_view Ext);

// The same into a given folder.
std::string ExtractResource(QWidget* parent, std::string_view ResName, std::string_view Ext,
                            const QString& folder);

}  // namespace vlnovec
