#include "TRand.h"

#include <QPainter>

#include <algorithm>

#include "Plattform.h"
#include "Schrift.h"

void TRand::KoordinatenSetzen(bool an, int spalten, int zeilen, int g) {
    if (an == an_ && (!an || (spalten == spalten_ && zeilen == zeilen_ && g == g_))) return;
    an_ = an;
    spalten_ = spalten;
    zeilen_ = zeilen;
    g_ = g;
    update();
}

void TRand::Malen(QPainter& maler) {
    if (!an_ || g_ < 6) return;
    // Half a cell high, bold, white on the maroon: 12 pixels at the smallest cells (24 pixels),
    // larger than the board's own digits.
    maler.save();
    maler.setFont(DialogSchrift(std::max(6, g_ / 2), true));
    maler.setPen(tavelo::plattform::clWhite);
    for (int k = 0; k < spalten_; ++k)
        maler.drawText(SpaltenKasten(k), Qt::AlignCenter, QString(QChar(u'A' + k)));
    for (int k = 0; k < zeilen_; ++k)
        maler.drawText(ZeilenKasten(k), Qt::AlignCenter, QString::number(k + 1));
    maler.restore();
}
