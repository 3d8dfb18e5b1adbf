#include "control_fixture.h"

#include "qt_app.h"

namespace quarrion::test {

QImage LoadAtlas() {
    EnsureApp();
    QImage atlas(QStringLiteral(":/atlas.png"));
    return atlas.convertToFormat(QImage::Format_RGB32);
}

}  // namespace quarrion::test
