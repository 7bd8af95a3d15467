/*
 * Maps an error number to a phrase without capital or full stop, since SaveFailureText sets it
 * after a colon and adds the stop itself. The game's own codes are negative, so they share one
 * switch with the system's positive numbers without clashing.
 */
#include "settings/SaveReason.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace vlnovec {

QString SaveFailureReason(int error) {
  switch (error) {
    case kErrorNotRegularFile:
    case EISDIR:
      // Without a matching translation installed, translate returns the Czech text given here.
      return QCoreApplication::translate("SaveReason", "na jeho místě není obyčejný soubor");
    case kErrorLockedByOther:
      return QCoreApplication::translate("SaveReason", "soubor má zamčený jiný program");
    case kErrorIncompleteWrite:
      return QCoreApplication::translate("SaveReason", "soubor se nepodařilo zapsat celý");
    case ENOSPC:
      return QCoreApplication::translate("SaveReason", "na disku není dost místa");
    case EDQUOT:
      return QCoreApplication::translate("SaveReason", "je vyčerpána disková kvóta");
    case EFBIG:
      return QCoreApplication::translate("SaveReason", "soubor by byl větší, než systém dovolí");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("SaveReason", "chybí oprávnění k zápisu");
    case EROFS:
      return QCoreApplication::translate("SaveReason", "systém souborů je jen pro čtení");
    default:
      // strerror answers in the locale's encoding, hence the local conversion.
      return QString::fromLocal8Bit(std::strerror(error));
  }
}

}  // namespace vlnovec
