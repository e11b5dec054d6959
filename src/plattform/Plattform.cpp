#include "Plattform.h"

namespace tavelo::plattform {

void FarbschluesselTransparent(QImage& bild, const QColor& schluessel) {
    if (bild.format() != QImage::Format_ARGB32_Premultiplied)
        bild.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = schluessel.rgb() & 0x00ffffffu;
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            // Only opaque pixels can carry the key: a premultiplied pixel keeps its colour
            // bytes exact only at full alpha.
            if (qAlpha(zeile[x]) == 255 && (zeile[x] & 0x00ffffffu) == key) zeile[x] = 0;
        }
    }
}

void NachVornBringen(const NachVorn& liste, const std::function<QWidget*(Paar)>& steinWidget) {
    for (const Paar& p : liste) {
        if (QWidget* w = steinWidget(p)) w->raise();
    }
}

}  // namespace tavelo::plattform
