#include "TMarke.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "THauptfenster.h"

TMarke::TMarke(THauptfenster* besitzer) : QLabel(besitzer->FeldRand()) {
    // A QLabel paints no background of its own unless asked to: the board shows through.
    setAutoFillBackground(false);
    hide();
    // The layout asks for an s x s box; the digit stands centred at its top, as the classic
    // label does with centred alignment. The box is kept (no sizing to the text).
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

int TMarke::PixelGroesseFuer(int zelle) {
    // Cached per requested height: a layout asks for one height 110 times in a row and the
    // answer depends only on the face.
    static std::vector<int> cache;
    if (zelle < 1) return 1;
    if (static_cast<size_t>(zelle) < cache.size() && cache[zelle] > 0) return cache[zelle];

    auto zellhoehe = [](int pixel) {
        QFont f = DialogSchrift(pixel, true);
        return QFontMetrics(f).height();
    };
    // The cell height grows monotonically with the pixel size (about 1.16 times it for DejaVu
    // Sans), so start below the answer and walk up until the cell is reached.
    int beste = 1;
    int besterAbstand = std::abs(zellhoehe(1) - zelle);
    for (int p = std::max(1, zelle * 3 / 4); p <= zelle + 1; ++p) {
        const int h = zellhoehe(p);
        const int abstand = std::abs(h - zelle);
        if (abstand < besterAbstand) {
            beste = p;
            besterAbstand = abstand;
        }
        if (h >= zelle) break;
    }
    if (cache.size() <= static_cast<size_t>(zelle)) cache.resize(zelle + 1, 0);
    cache[zelle] = beste;
    return beste;
}

void TMarke::SchriftHoeheSetzen(int zelle) {
    if (zelle == schriftHoehe_) return;
    schriftHoehe_ = zelle;
    QFont f = font();
    f.setPixelSize(PixelGroesseFuer(zelle));
    setFont(f);
}

void TMarke::mousePressEvent(QMouseEvent* e) { e->accept(); }
void TMarke::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void TMarke::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }
void TMarke::mouseMoveEvent(QMouseEvent* e) { e->accept(); }
