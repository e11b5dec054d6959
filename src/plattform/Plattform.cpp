#include "Plattform.h"

#include <algorithm>
#include <vector>

#include <QWidget>

namespace tavelo::plattform {

void FarbschluesselTransparent(QImage& bild, const QColor& schluessel) {
    if (bild.format() != QImage::Format_ARGB32_Premultiplied)
        bild.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = schluessel.rgb() & 0x00ffffffu;
    // Only opaque pixels can carry the key: a premultiplied pixel keeps its colour bytes exact
    // only at full alpha.
    const QRgb opakerSchluessel = 0xff000000u | key;
    const int breite = bild.width(), hoehe = bild.height();
    for (int y = 0; y < hoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        std::replace(zeile, zeile + breite, opakerSchluessel, QRgb(0));
    }
}

namespace {

// Whether the listed controls already are the last children of their parents, in list order,
// each one created if its parent is: raising them all would leave the stacking as it is.
bool SchonVorn(std::span<QWidget* const> liste) {
    struct Stand {
        const QObject* eltern;
        qsizetype naechster;  // the index in the parent's children the next one must have
    };
    std::vector<Stand> staende;
    for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
        QWidget* w = *it;
        if (!w) continue;
        QWidget* eltern = w->parentWidget();
        if (!eltern || w->isWindow()) return false;
        if (!w->testAttribute(Qt::WA_WState_Created) &&
            eltern->testAttribute(Qt::WA_WState_Created))
            return false;
        auto s = std::find_if(staende.begin(), staende.end(),
                              [eltern](const Stand& x) { return x.eltern == eltern; });
        if (s == staende.end())
            s = staende.insert(staende.end(), Stand{eltern, eltern->children().size() - 1});
        if (s->naechster < 0 || eltern->children().at(s->naechster) != w) return false;
        --s->naechster;
    }
    return true;
}

}  // namespace

void NachVornBringen(std::span<QWidget* const> liste) {
    // Qt moves and marks for a repaint every control it raises, even one that ends where it
    // was; a layout restacks every stone although most often nothing changes.
    if (SchonVorn(liste)) return;
    for (QWidget* w : liste)
        if (w) w->raise();
}

}  // namespace tavelo::plattform
