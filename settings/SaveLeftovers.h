#pragma once

namespace vlnovec {

// Removes what saves that were killed half-way left behind: the hidden
// scratch files beside the settings file (".Vlnovec.conf.XXXXXX", and what
// Qt makes beside such a file while it writes it). Only regular files of this user whose names match exactly go, and nothing
// while another program holds the settings lock: its save may be under way.
void RemoveSaveLeftovers();

}  // namespace vlnovec
