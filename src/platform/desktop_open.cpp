#include "platform/desktop_open.h"

#include <QDesktopServices>

namespace quarrion {

bool SystemDesktopOpener::Open(const QUrl& url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace quarrion
