#include "settings/SaveReason.h"

#include <cerrno>
#include <cstring>

namespace vlnovec {

QString SaveFailureReason(int error) {
  switch (error) {
    case kErrorNotRegularFile:
    case EISDIR:
      return QStringLiteral("na jeho místě není obyčejný soubor");
    case kErrorLockedByOther:
      return QStringLiteral("soubor má zamčený jiný program");
    case kErrorIncompleteWrite:
      return QStringLiteral("soubor se nepodařilo zapsat celý");
    case ENOSPC:
      return QStringLiteral("na disku není dost místa");
    case EDQUOT:
      return QStringLiteral("je vyčerpána disková kvóta");
    case EFBIG:
      return QStringLiteral("soubor by byl větší, než systém dovolí");
    case EACCES:
    case EPERM:
      return QStringLiteral("chybí oprávnění k zápisu");
    case EROFS:
      return QStringLiteral("systém souborů je jen pro čtení");
    default:
      return QString::fromLocal8Bit(std::strerror(error));
  }
}

}  // namespace vlnovec
