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

// The listed controls of one parent, in list order.
struct Geschwister {
    QWidget* eltern;
    std::vector<QWidget*> glieder;
};

// Gives the order raising `g.glieder` one by one would give by lowering the fewer siblings
// above them, when they already lie together in list order; false, changing nothing, when
// they do not or the others are not fewer. Only widgets stack: the parent's other children
// (an animation of its geometry, say) are passed over and keep their places.
bool DarueberSenken(const Geschwister& g) {
    std::vector<QWidget*> kinder;
    for (QObject* o : g.eltern->children())
        if (auto* w = qobject_cast<QWidget*>(o)) kinder.push_back(w);
    const std::size_t k = g.glieder.size();
    const auto anfang = std::find(kinder.begin(), kinder.end(), g.glieder.front());
    const auto p = static_cast<std::size_t>(anfang - kinder.begin());
    if (p + k > kinder.size() || !std::equal(g.glieder.begin(), g.glieder.end(), anfang))
        return false;
    if (kinder.size() - p - k >= k) return false;
    for (std::size_t i = p + k; i < kinder.size(); ++i)
        if (kinder[i]->isWindow()) return false;
    for (std::size_t i = p + k; i < kinder.size(); ++i) kinder[i]->stackUnder(g.glieder.front());
    return true;
}

}  // namespace

void NachVornBringen(std::span<QWidget* const> liste) {
    // Qt moves and marks for a repaint every control it raises, even one that ends where it
    // was: a layout restacks every stone, although most often they lie in that order already,
    // below nothing but the few panels raised after them.
    std::vector<Geschwister> gruppen;
    bool einzeln = false;
    for (QWidget* w : liste) {
        if (!w) continue;
        QWidget* eltern = w->parentWidget();
        // Raising creates a control its created parent has not created yet.
        if (!eltern || w->isWindow() ||
            (!w->testAttribute(Qt::WA_WState_Created) &&
             eltern->testAttribute(Qt::WA_WState_Created))) {
            einzeln = true;
            break;
        }
        auto g = std::find_if(gruppen.begin(), gruppen.end(),
                              [eltern](const Geschwister& x) { return x.eltern == eltern; });
        if (g == gruppen.end()) g = gruppen.insert(gruppen.end(), Geschwister{eltern, {}});
        g->glieder.push_back(w);
    }
    if (einzeln) {
        for (QWidget* w : liste)
            if (w) w->raise();
        return;
    }
    // Parents apart, the order among one parent's children is all raising changes.
    for (const Geschwister& g : gruppen)
        if (!DarueberSenken(g))
            for (QWidget* w : g.glieder) w->raise();
}

}  // namespace tavelo::plattform
