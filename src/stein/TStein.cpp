#include "TStein.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "Leinwand.h"
#include "Plattform.h"

using tavelo::plattform::clBlack;
using tavelo::plattform::clGray;
using tavelo::plattform::clRed;
using tavelo::plattform::clWhite;
using tavelo::plattform::Leinwand;

namespace {

// One pip centred at (x, y): a white disc with a black rim, drawn twice one pixel apart so
// that a thin black rim stays visible on its right. At a fractional pixel ratio the two discs'
// device boxes round apart by 1 or 2 device pixels on either side, and the first one's white
// would show as a sliver beside the pip; there the first is black all over, which leaves what
// ratio 1 shows of it, its black rim, and nothing else.
void AugeZeichnen(Leinwand& c, int g, int x, int y, bool bruch) {
    const int r = g / 10;
    c.StiftBreite(1);
    c.StiftFarbe(clBlack);
    c.PinselFarbe(bruch ? clBlack : clWhite);
    c.Ellipse(x - r + 1, y - r, x + r + 1, y + r);
    c.PinselFarbe(clWhite);
    c.Ellipse(x - r, y - r, x + r, y + r);
}

// Where the pips of one half stand: three columns and three rows.
struct Augenraster {
    int xl, xm, xr;
    int yo, ym, yu;
};

// The pip pattern for n pips on the raster, drawn by `auge` in a fixed order; counts outside
// 0..9 draw nothing.
template <class Auge>
void AugenMuster(const Augenraster& r, int n, Auge auge) {
    if (n < 0 || n > 9) return;
    if (n % 2 == 1) auge(r.xm, r.ym);
    if (n >= 2 && n != 3) {
        auge(r.xl, r.yo);
        auge(r.xr, r.yu);
    }
    if (n >= 3) {
        auge(r.xr, r.yo);
        auge(r.xl, r.yu);
    }
    if (n >= 6) {
        auge(r.xm, r.yo);
        auge(r.xm, r.yu);
    }
    if (n >= 8) {
        auge(r.xl, r.ym);
        auge(r.xr, r.ym);
    }
}

// The pips for n pips in the box (x1, y1)-(x2, y2) of one half; `auge` draws one centred at
// (x, y).
template <class Auge>
void AugenZeichnen(int x1, int y1, int x2, int y2, int n, Auge auge) {
    const int xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    const Augenraster r{(x1 + xm) / 2, xm, (xm + x2) / 2, (y1 + ym) / 2, ym, (ym + y2) / 2};
    AugenMuster(r, n, auge);
}

// Three positions spread over the black pixels a..b (inclusive) of a half, one pixel clear of
// its white outline where there is room for that and a black pixel between neighbours.
void Verteilen(int a, int b, int& lo, int& mitte, int& hi) {
    const int rand = b - a >= 6 ? 1 : 0;
    lo = a + rand;
    hi = b - rand;
    mitte = (lo + hi) / 2;
}

// At radius 1 (cells of 10 to 19 pixels) a disc would be 2 x 2 pixels of nothing but rim, and
// the raster of the larger sizes puts pips onto the inner frame or onto each other. There a pip
// is one white pixel on the black face, in a raster spread over the half's black inside
// (x1..x2, y1..y2 inclusive) with black between neighbours, so every pip shows on its own.
void KleineAugenZeichnen(Leinwand& c, int x1, int y1, int x2, int y2, int n) {
    Augenraster r{};
    Verteilen(x1, x2, r.xl, r.xm, r.xr);
    Verteilen(y1, y2, r.yo, r.ym, r.yu);
    c.StiftBreite(1);
    c.StiftFarbe(clWhite);
    c.PinselFarbe(clWhite);
    AugenMuster(r, n, [&](int x, int y) { c.Rechteck(x, y, x + 1, y + 1); });
}

// The device pixel ratio to render a stone's picture at: its screen's, never below 1.
qreal BildDpr(const QWidget& w) {
    const qreal dpr = w.devicePixelRatioF();
    return dpr >= 1 ? dpr : 1;
}

QImage LeeresBild(int w, int h, qreal dpr) {
    QImage bild(static_cast<int>(std::ceil(w * dpr)), static_cast<int>(std::ceil(h * dpr)),
                QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    return bild;
}

// The stone's picture holds its W x H logical pixels. At a fractional ratio the device picture
// (rounded up) can be a pixel wider or higher than their rounded extent; what was drawn there
// stays see-through, as if only the W x H area had been copied from an off-screen bitmap.
void NurEigeneFlaeche(QImage& bild, int w, int h, qreal dpr) {
    const int dw = std::min(bild.width(), static_cast<int>(std::lround(w * dpr)));
    const int dh = std::min(bild.height(), static_cast<int>(std::lround(h * dpr)));
    if (dw == bild.width() && dh == bild.height()) return;
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        std::fill(zeile + (y < dh ? dw : 0), zeile + bild.width(), QRgb(0));
    }
}

// Size and outline points of a stone's picture for cell size g, in the picture's own pixels.
struct Umriss {
    int W = 1, H = 1;
    QPoint FlaecheObenRechts, FlaecheObenLinks, FlaecheUntenLinks, FlaecheUntenRechts;
    QPoint SockelObenLinks, SockelUntenLinks, SockelUntenRechts;
    QPoint TrennAnfang, TrennEnde;
};

Umriss UmrissFuer(int g, bool waagrecht) {
    const int d = g / 6;
    Umriss u;
    if (waagrecht) {
        u.W = 2 * g + d + 1;
        u.H = g + d + 1;
        u.FlaecheObenRechts = {2 * g + d - 3, 2};
        u.FlaecheObenLinks = {d, 2};
        u.FlaecheUntenLinks = {d, g - 1};
        u.FlaecheUntenRechts = {2 * g + d - 3, g - 1};
        u.SockelObenLinks = {2, d + 1};
        u.SockelUntenLinks = {2, g + d - 2};
        u.SockelUntenRechts = {2 * g - 2, g + d - 2};
        u.TrennAnfang = {(2 * g + 2 * d - 3) / 2, 5};
        u.TrennEnde = {(2 * g + 2 * d - 3) / 2, g - 3};
    } else {
        u.W = g + d + 1;
        u.H = 2 * g + d + 1;
        u.FlaecheObenRechts = {g + d - 3, 2};
        u.FlaecheObenLinks = {d, 2};
        u.FlaecheUntenLinks = {d, 2 * g - 1};
        u.FlaecheUntenRechts = {g + d - 3, 2 * g - 1};
        u.SockelObenLinks = {2, d + 1};
        u.SockelUntenLinks = {2, 2 * g + d - 2};
        u.SockelUntenRechts = {g - 2, 2 * g + d - 2};
        u.TrennAnfang = {d + 4, (2 * g + 1) / 2};
        u.TrennEnde = {g + d - 6, (2 * g + 1) / 2};
    }
    return u;
}

// The blank stone: red background, black block with its white edges and inner frame, gray
// separator.
void BlockZeichnen(Leinwand& c, const Umriss& u, bool innenrahmen) {
    c.StiftFarbe(clRed);
    c.PinselFarbe(clRed);
    c.Rechteck(0, 0, u.W, u.H);

    c.PinselFarbe(clBlack);
    c.StiftFarbe(clWhite);
    c.StiftBreite(1);
    const std::array umriss{u.FlaecheObenRechts, u.FlaecheObenLinks,  u.SockelObenLinks,
                            u.SockelUntenLinks,  u.SockelUntenRechts, u.FlaecheUntenRechts,
                            u.FlaecheObenRechts};
    c.Polygon(umriss);

    c.BewegeZu(u.FlaecheObenLinks);
    c.LinieZu(u.FlaecheUntenLinks);
    c.LinieZu(u.FlaecheUntenRechts);
    c.BewegeZu({u.FlaecheUntenLinks.x() + 1, u.FlaecheUntenLinks.y()});
    c.LinieZu(u.SockelUntenLinks);

    // Cells of 10 to 19 pixels have no room for both the inner frame and pips that stand
    // apart from it and from each other; there the face goes without it.
    if (innenrahmen) {
        const std::array innen{QPoint(u.FlaecheObenRechts.x() - 1, u.FlaecheObenRechts.y() + 1),
                               QPoint(u.FlaecheObenLinks.x() + 1, u.FlaecheObenLinks.y() + 1),
                               QPoint(u.FlaecheUntenLinks.x() + 1, u.FlaecheUntenLinks.y() - 1),
                               QPoint(u.FlaecheUntenRechts.x() - 1, u.FlaecheUntenRechts.y() - 1),
                               QPoint(u.FlaecheObenRechts.x() - 1, u.FlaecheObenRechts.y() + 1)};
        c.Polylinie(innen);
    }

    c.StiftFarbe(clGray);
    c.BewegeZu(u.TrennAnfang);
    c.LinieZu(u.TrennEnde);
}

// The centres of the discs of both halves, cells from 20 pixels up: p1 on the first (left or
// upper), p2 on the second, each handed to `auge` (x, y).
template <class Auge>
void Scheiben(const Umriss& u, bool waagrecht, int p1, int p2, Auge auge) {
    if (waagrecht) {
        AugenZeichnen(u.FlaecheObenLinks.x() + 2, u.FlaecheObenLinks.y() + 3, u.TrennEnde.x() - 1,
                      u.TrennEnde.y() + 2, p1, auge);
        AugenZeichnen(u.TrennAnfang.x() + 2, u.TrennAnfang.y() + 1, u.FlaecheUntenRechts.x(),
                      u.FlaecheUntenRechts.y() + 1, p2, auge);
    } else {
        AugenZeichnen(u.FlaecheObenLinks.x() + 4, u.FlaecheObenLinks.y() + 1, u.TrennEnde.x() + 1,
                      u.TrennEnde.y(), p1, auge);
        AugenZeichnen(u.TrennAnfang.x() - 1, u.TrennAnfang.y() + 1, u.FlaecheUntenRechts.x(),
                      u.FlaecheUntenRechts.y() + 1, p2, auge);
    }
}

// The pips of both halves, p1 on the first (left or upper), p2 on the second. The discs of the
// cells from 20 pixels up are drawn by `auge` (x, y), as AugeZeichnen draws them.
template <class Auge>
void AugenBeiderHaelften(Leinwand& c, const Umriss& u, int g, bool waagrecht, int p1, int p2,
                         Auge auge) {
    if (g / 10 == 1) {
        // The black inside of each half: within the face's white outline (there is no inner
        // frame at these sizes), apart from the separator.
        // At the smallest of them the base's left edge lies right of the face's.
        const int links = std::max(u.FlaecheObenLinks.x(), u.SockelObenLinks.x()) + 1;
        const int oben = u.FlaecheObenLinks.y() + 1;
        const int rechts = u.FlaecheObenRechts.x() - 1;
        const int unten = std::min(u.FlaecheUntenLinks.y(), u.SockelUntenLinks.y()) - 1;
        if (waagrecht) {
            KleineAugenZeichnen(c, links, oben, u.TrennAnfang.x() - 1, unten, p1);
            KleineAugenZeichnen(c, u.TrennAnfang.x() + 1, oben, rechts, unten, p2);
        } else {
            KleineAugenZeichnen(c, links, oben, rechts, u.TrennAnfang.y() - 1, p1);
            KleineAugenZeichnen(c, links, u.TrennAnfang.y() + 1, rechts, unten, p2);
        }
        return;
    }
    Scheiben(u, waagrecht, p1, p2, auge);
}

// Whether a half with n pips paints anything at cell size g.
bool MaltAugen(int g, int n) { return g / 10 > 0 && n >= 1 && n <= 9; }

// A rectangle of device pixels of a keyed picture that are all opaque: the widest run of them
// through the picture's middle row, stretched over every row above and below it that is opaque
// there too. Empty when the middle pixel is see-through.
QRect DeckendesBand(const QImage& bild) {
    const int w = bild.width(), h = bild.height();
    if (w == 0 || h == 0) return {};
    const auto zeile = [&](int y) { return reinterpret_cast<const QRgb*>(bild.constScanLine(y)); };
    const int xm = w / 2, ym = h / 2;
    const QRgb* mitte = zeile(ym);
    const auto deckt = [](QRgb p) { return qAlpha(p) == 255; };
    if (!deckt(mitte[xm])) return {};
    int x0 = xm, x1 = xm;
    while (x0 > 0 && deckt(mitte[x0 - 1])) --x0;
    while (x1 + 1 < w && deckt(mitte[x1 + 1])) ++x1;
    const auto zeileDeckt = [&](int y) {
        const QRgb* z = zeile(y);
        return std::all_of(z + x0, z + x1 + 1, deckt);
    };
    int y0 = ym, y1 = ym;
    while (y0 > 0 && zeileDeckt(y0 - 1)) --y0;
    while (y1 + 1 < h && zeileDeckt(y1 + 1)) ++y1;
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// The smallest rectangle holding every pixel of a picture that is not fully see-through.
QRect Sichtbar(const QImage& bild) {
    QRect r;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        int x0 = 0, x1 = bild.width() - 1;
        while (x0 <= x1 && qAlpha(zeile[x0]) == 0) ++x0;
        while (x1 >= x0 && qAlpha(zeile[x1]) == 0) --x1;
        if (x0 <= x1) r |= QRect(x0, y, x1 - x0 + 1, 1);
    }
    return r;
}

// A keyed blank stone, its opaque band (DeckendesBand) and where it shows at all (Sichtbar).
// The pips only ever paint opaque pixels over the black face and the mark only recolours white
// ones, so every picture made from the blank is opaque at least in the band and see-through
// outside the rest.
struct Rohbild {
    QImage bild;
    QRect deckend, sichtbar;
};

// The few most recently used entries of a cache, most recent first: the lists below hold what
// a layout at one or two cell sizes and a second screen need, no more.
template <class Eintrag>
class Zuletzt {
public:
    // The entry `passt` holds true for, moved to the front; nullptr when there is none.
    template <class Passt>
    Eintrag* Finden(Passt passt) {
        const auto e = std::find_if(liste_.begin(), liste_.end(), passt);
        if (e == liste_.end()) return nullptr;
        std::rotate(liste_.begin(), e, e + 1);
        return &liste_.front();
    }
    // A new entry in front; the least recently used one goes when the list is full.
    Eintrag& Neu(Eintrag e) {
        if (liste_.size() == Plaetze) liste_.pop_back();
        liste_.insert(liste_.begin(), std::move(e));
        return liste_.front();
    }

private:
    static constexpr std::size_t Plaetze = 4;
    std::vector<Eintrag> liste_;
};

// Blank stones already keyed, shared by every picture of their cell size, orientation and
// ratio: a layout needs both orientations at one size, a second screen another ratio. The
// pips only ever paint black and white, never the key colour, so keying before them gives
// the same picture as keying after. Most recently used first; each entry holds one picture.
Rohbild Rohling(const Umriss& u, int g, bool waagrecht, qreal dpr) {
    struct Eintrag {
        int g;
        bool waagrecht;
        qreal dpr;
        Rohbild roh;
    };
    static Zuletzt<Eintrag> zuletzt;
    if (const Eintrag* e = zuletzt.Finden(
            [&](const Eintrag& x) { return x.g == g && x.waagrecht == waagrecht && x.dpr == dpr; }))
        return e->roh;
    QImage bild = LeeresBild(u.W, u.H, dpr);
    {
        Leinwand c(bild);
        BlockZeichnen(c, u, g / 10 != 1);
    }
    NurEigeneFlaeche(bild, u.W, u.H, dpr);
    tavelo::plattform::FarbschluesselTransparent(bild, clRed);
    const Rohbild roh{bild, DeckendesBand(bild), Sichtbar(bild)};
    zuletzt.Neu(Eintrag{g, waagrecht, dpr, roh});
    return roh;
}

// One pip of cell size g at a whole-numbered ratio, as AugeZeichnen draws it centred at
// (r, r) of a see-through picture of 2r + 1 x 2r logical pixels (r = g div 10). A disc only
// ever writes opaque pixels and, at such a ratio, the same pattern wherever it stands, so
// copying the opaque pixels of this picture gives the pixels drawing it there would give. They
// are kept as runs, row by row, each copied in one piece.
struct Stempel {
    struct Lauf {
        int y, x0, x1;  // the opaque pixels x0 <= x < x1 of row y, in device pixels
        int quelle;     // where they start in `pixel`
    };
    std::vector<Lauf> laeufe;
    std::vector<QRgb> pixel;  // the runs' pixels, one run after the other
    QRect deckt;              // the device pixels the runs cover, at most
};

const Stempel& AugenStempel(int g, qreal dpr) {
    struct Eintrag {
        int g;
        qreal dpr;
        Stempel stempel;
    };
    static Zuletzt<Eintrag> zuletzt;
    if (const Eintrag* e =
            zuletzt.Finden([&](const Eintrag& x) { return x.g == g && x.dpr == dpr; }))
        return e->stempel;
    const int r = g / 10;
    QImage bild = LeeresBild(2 * r + 1, 2 * r, dpr);
    {
        Leinwand c(bild);
        AugeZeichnen(c, g, r, r, false);
    }
    Stempel st;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* q = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width();) {
            if (qAlpha(q[x]) == 0) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < bild.width() && qAlpha(q[x]) != 0) ++x;
            st.laeufe.push_back({y, x0, x, static_cast<int>(st.pixel.size())});
            st.pixel.insert(st.pixel.end(), q + x0, q + x);
            st.deckt |= QRect(x0, y, x - x0, 1);
        }
    }
    return zuletzt.Neu(Eintrag{g, dpr, std::move(st)}).stempel;
}

// The pixels of a picture being stamped, looked up once for all its pips.
struct Stempelziel {
    uchar* basis;
    qsizetype zeile;  // bytes per row
    int w, h;         // device pixels
    explicit Stempelziel(QImage& bild)
        : basis(bild.bits()), zeile(bild.bytesPerLine()), w(bild.width()), h(bild.height()) {}
};

// Copies the opaque pixels of `stempel` into `ziel` (same format and whole-numbered ratio) with
// its top left at device pixel (dx, dy), clipped to `ziel`.
void Stempeln(const Stempelziel& ziel, const Stempel& stempel, int dx, int dy) {
    for (const Stempel::Lauf& l : stempel.laeufe) {
        const int y = l.y + dy;
        if (y < 0 || y >= ziel.h) continue;
        const int x0 = std::max(l.x0, -dx), x1 = std::min(l.x1, ziel.w - dx);
        if (x1 <= x0) continue;
        std::memcpy(reinterpret_cast<QRgb*>(ziel.basis + y * ziel.zeile) + x0 + dx,
                    stempel.pixel.data() + l.quelle + (x0 - l.x0),
                    static_cast<std::size_t>(x1 - x0) * sizeof(QRgb));
    }
}

bool Ganzzahlig(qreal dpr) { return dpr == std::floor(dpr); }

// The marked picture of `bild`: every pixel that is white in the blank stone `rohling` of the
// same size (the outline, the edges, the face's frame) yellow; the pips, drawn over black,
// stay as they are.
QImage Gelb(const QImage& bild, const QImage& rohling) {
    QImage gelb = bild;
    const QRgb weiss = clWhite.rgba(), ziel = tavelo::plattform::clYellow.rgba();
    const int h = std::min(gelb.height(), rohling.height());
    const int w = std::min(gelb.width(), rohling.width());
    for (int y = 0; y < h; ++y) {
        const auto* r = reinterpret_cast<const QRgb*>(rohling.constScanLine(y));
        auto* z = reinterpret_cast<QRgb*>(gelb.scanLine(y));
        for (int x = 0; x < w; ++x)
            if (r[x] == weiss) z[x] = ziel;
    }
    return gelb;
}

// The finished pictures of the most recent cell sizes, orientations and ratios, one per pip
// pair 0..9 x 0..9, made on first use: a layout at an unchanged size, a new task and a stone
// laid elsewhere find them ready and share them.
QImage* Fertig(int g, bool waagrecht, qreal dpr, int p1, int p2) {
    if (p1 < 0 || p1 > 9 || p2 < 0 || p2 > 9) return nullptr;
    struct Eintrag {
        int g;
        bool waagrecht;
        qreal dpr;
        std::array<QImage, 100> bilder;
    };
    static Zuletzt<std::unique_ptr<Eintrag>> zuletzt;
    std::unique_ptr<Eintrag>* e = zuletzt.Finden([&](const std::unique_ptr<Eintrag>& x) {
        return x->g == g && x->waagrecht == waagrecht && x->dpr == dpr;
    });
    if (!e) e = &zuletzt.Neu(std::make_unique<Eintrag>(Eintrag{g, waagrecht, dpr, {}}));
    return &(*e)->bilder[static_cast<std::size_t>(p1 * 10 + p2)];
}

}  // namespace

// At ratio 1, the two parts of a stone's opaque band, split where its separator runs, with each
// pip count 0..9 on them, in the format without alpha as the band is opaque. Kept per cell size
// and orientation and shared by all its stones, so a new cell size makes 20 of them rather than
// a picture for every stone.
struct SteinHaelften {
    QRect erste, zweite;                  // the first half's part and the second's, in pixels
    std::array<QImage, 10> vorn, hinten;  // on the first's and on the second's, by pip count
};

namespace {

// The picture of pip pair (p1, p2) on the blank `roh`, kept among the finished pictures.
QImage GanzesBild(const Umriss& u, const Rohbild& roh, int g, bool waagrecht, qreal dpr, int p1,
                  int p2) {
    QImage* fertig = Fertig(g, waagrecht, dpr, p1, p2);
    if (fertig && !fertig->isNull()) return *fertig;
    // A copy of the blank stone with the pips added; without pips it shares the blank.
    QImage bild = roh.bild;
    if (MaltAugen(g, p1) || MaltAugen(g, p2)) {
        {
            Leinwand c(bild);
            if (Ganzzahlig(dpr)) {
                const Stempel& stempel = AugenStempel(g, dpr);
                const int r = g / 10, f = static_cast<int>(dpr);
                const Stempelziel ziel(bild);
                AugenBeiderHaelften(c, u, g, waagrecht, p1, p2, [&](int x, int y) {
                    Stempeln(ziel, stempel, (x - r) * f, (y - r) * f);
                });
            } else {
                AugenBeiderHaelften(c, u, g, waagrecht, p1, p2,
                                    [&](int x, int y) { AugeZeichnen(c, g, x, y, true); });
            }
        }
        NurEigeneFlaeche(bild, u.W, u.H, dpr);
    }
    if (fertig) *fertig = bild;
    return bild;
}

// The halves of the most recent cell sizes and orientations at ratio 1, made on first use; an
// entry without halves is a size where they do not add up to the pictures. Nothing below cells
// of 20 pixels, whose pips are single pixels of tiny pictures, and nothing for a blank without an
// opaque band.
std::shared_ptr<const SteinHaelften> HaelftenFuer(const Umriss& u, const Rohbild& roh, int g,
                                                  bool waagrecht) {
    if (g < 20 || roh.deckend.isEmpty() || roh.bild.devicePixelRatio() != 1 ||
        roh.bild.format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    struct Eintrag {
        int g;
        bool waagrecht;
        std::shared_ptr<const SteinHaelften> haelften;
    };
    static Zuletzt<Eintrag> zuletzt;
    if (const Eintrag* e =
            zuletzt.Finden([&](const Eintrag& x) { return x.g == g && x.waagrecht == waagrecht; }))
        return e->haelften;
    Eintrag& eintrag = zuletzt.Neu(Eintrag{g, waagrecht, nullptr});

    // The band split where the separator runs; the separator's row (or column) is the second's.
    const QRect& band = roh.deckend;
    auto h = std::make_shared<SteinHaelften>();
    const int t = waagrecht ? u.TrennAnfang.x() : u.TrennAnfang.y();
    if (waagrecht) {
        h->erste = QRect(band.topLeft(), QPoint(t - 1, band.bottom()));
        h->zweite = QRect(QPoint(t, band.top()), band.bottomRight());
    } else {
        h->erste = QRect(band.topLeft(), QPoint(band.right(), t - 1));
        h->zweite = QRect(QPoint(band.left(), t), band.bottomRight());
    }
    if (h->erste.isEmpty() || h->zweite.isEmpty()) return nullptr;

    // Every disc a half can carry must lie within that half of the band: then the pips of the
    // two halves touch disjoint pixels, none outside the band, and the blank's edges with the
    // two halves give the stone's picture pixel for pixel.
    const Stempel& stempel = AugenStempel(g, 1);
    const int r = g / 10;
    bool passt = true;
    for (int n = 1; n <= 9; ++n) {
        Scheiben(u, waagrecht, n, 0, [&](int x, int y) {
            passt = passt && h->erste.contains(stempel.deckt.translated(x - r, y - r));
        });
        Scheiben(u, waagrecht, 0, n, [&](int x, int y) {
            passt = passt && h->zweite.contains(stempel.deckt.translated(x - r, y - r));
        });
    }
    if (!passt) return nullptr;

    for (int n = 0; n <= 9; ++n) {
        for (const bool vorn : {true, false}) {
            const QRect& teil = vorn ? h->erste : h->zweite;
            QImage bild = roh.bild.copy(teil);
            // Opaque premultiplied pixels are those of the format without alpha, bit for bit.
            bild.reinterpretAsFormat(QImage::Format_RGB32);
            const Stempelziel ziel(bild);
            Scheiben(u, waagrecht, vorn ? n : 0, vorn ? 0 : n, [&](int x, int y) {
                Stempeln(ziel, stempel, x - r - teil.left(), y - r - teil.top());
            });
            (vorn ? h->vorn : h->hinten)[static_cast<std::size_t>(n)] = std::move(bild);
        }
    }
    eintrag.haelften = h;
    return h;
}

}  // namespace

TStein::TStein(const tavelo::SteinDaten& daten, QWidget* besitzer, bool mitHandlern)
    : QWidget(besitzer), daten_(&daten), zeiger_(new tavelo::plattform::Zeiger(this)) {
    // Only the picture is painted; where it is transparent the parent shows through. The
    // whole rectangle still takes the pointer, so a click between the pips is a click on it.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    if (mitHandlern) {
        setMouseTracking(true);
        // In the tray, not showing, until its parent draws it there or it goes onto a board.
        hide();
        imVorrat_ = true;
        return;
    }
    // An inert stone still takes every pointer event, but reports none.
    zeiger_->blockSignals(true);
    if (besitzer) {
        // Qt does not show a child added to a parent already on screen by itself. Without an
        // owner the stone stays a hidden window-less widget until it gets a parent.
        show();
    }
}

void TStein::Zeichnen(int g, int left, int top, int p1, int p2, bool waagrecht) {
    const Umriss u = UmrissFuer(g, waagrecht);
    FlaecheObenRechts = u.FlaecheObenRechts;
    FlaecheObenLinks = u.FlaecheObenLinks;
    FlaecheUntenLinks = u.FlaecheUntenLinks;
    FlaecheUntenRechts = u.FlaecheUntenRechts;
    SockelObenLinks = u.SockelObenLinks;
    SockelUntenLinks = u.SockelUntenLinks;
    SockelUntenRechts = u.SockelUntenRechts;
    TrennAnfang = u.TrennAnfang;
    TrennEnde = u.TrennEnde;

    setGeometry(left, top, u.W, u.H);
    const qreal dpr = BildDpr(*this);
    // The same picture as before: the move, if any, repaints what it must (a control's own
    // move does so; in the tray, the old and the new place).
    if (!bild_.isNull() && g == g_ && p1 == p1_ && p2 == p2_ && waagrecht == waagrecht_ &&
        bild_.devicePixelRatio() == dpr) {
        VorratAbgleichen(false);
        return;
    }
    g_ = g;
    p1_ = p1;
    p2_ = p2;
    waagrecht_ = waagrecht;
    groesse_ = QSize(u.W, u.H);
    BildMalen(dpr);
    update();
    VorratAbgleichen(true);
}

void TStein::VorratAbgleichen(bool bildNeu) {
    const QRect soll = imVorrat_ && vorratSichtbar_ ? geometry() : QRect();
    if (soll == vorratGezeigt_ && (soll.isEmpty() || !bildNeu)) return;
    if (QWidget* eltern = parentWidget()) {
        eltern->update(vorratGezeigt_);
        eltern->update(soll);
    }
    vorratGezeigt_ = soll;
}

void TStein::SichtbarSetzen(bool an) {
    if (!imVorrat_) {
        setVisible(an);
        return;
    }
    vorratSichtbar_ = an;
    VorratAbgleichen(false);
}

void TStein::BildMalen(qreal dpr) {
    haelften_.reset();
    if (!markiert_ && dpr == 1 && p1_ >= 0 && p1_ <= 9 && p2_ >= 0 && p2_ <= 9) {
        // At ratio 1 the stone shows as its blank's edges and the kept halves of its band; its
        // whole picture is made only when asked for (Bild).
        const Umriss u = UmrissFuer(g_, waagrecht_);
        const Rohbild roh = Rohling(u, g_, waagrecht_, dpr);
        haelften_ = HaelftenFuer(u, roh, g_, waagrecht_);
        if (haelften_) {
            bild_ = roh.bild;
            deckend_ = roh.deckend;
            sichtbar_ = roh.sichtbar;
            kern_ = QImage();
            return;
        }
    }
    BildOhneMarkeMalen(dpr);
    if (markiert_)
        bild_ = Gelb(bild_, Rohling(UmrissFuer(g_, waagrecht_), g_, waagrecht_, dpr).bild);
    // Opaque premultiplied pixels are those of the format without alpha, bit for bit, so the
    // band is read in place: a view of the picture's own pixels, valid while bild_ holds them
    // (it is made anew with every picture, and no picture is changed once made).
    kern_ =
        deckend_.isEmpty() || bild_.format() != QImage::Format_ARGB32_Premultiplied
            ? QImage()
            : QImage(bild_.constScanLine(deckend_.top()) + deckend_.left() * 4, deckend_.width(),
                     deckend_.height(), bild_.bytesPerLine(), QImage::Format_RGB32);
}

void TStein::Markieren(bool an) {
    if (markiert_ == an) return;
    markiert_ = an;
    if (bild_.isNull()) return;
    BildMalen(bild_.devicePixelRatio());
    update();
    VorratAbgleichen(true);
}

void TStein::BildOhneMarkeMalen(qreal dpr) {
    // The stone's picture is replaced in one step, so it is never seen half drawn.
    const Umriss u = UmrissFuer(g_, waagrecht_);
    const Rohbild roh = Rohling(u, g_, waagrecht_, dpr);
    deckend_ = roh.deckend;
    sichtbar_ = roh.sichtbar;
    bild_ = GanzesBild(u, roh, g_, waagrecht_, dpr, p1_, p2_);
}

QImage TStein::Bild() const {
    if (!haelften_) return bild_;
    const Umriss u = UmrissFuer(g_, waagrecht_);
    return GanzesBild(u, Rohling(u, g_, waagrecht_, 1), g_, waagrecht_, 1, p1_, p2_);
}

QImage TStein::BildSchrittweise(int g, int p1, int p2, bool waagrecht, qreal dpr) {
    const Umriss u = UmrissFuer(g, waagrecht);
    QImage bild = LeeresBild(u.W, u.H, dpr);
    {
        Leinwand c(bild);
        BlockZeichnen(c, u, g / 10 != 1);
        AugenBeiderHaelften(c, u, g, waagrecht, p1, p2,
                            [&](int x, int y) { AugeZeichnen(c, g, x, y, !Ganzzahlig(dpr)); });
    }
    NurEigeneFlaeche(bild, u.W, u.H, dpr);
    tavelo::plattform::FarbschluesselTransparent(bild, clRed);
    return bild;
}

void TStein::AufsFeldZeichnen(const tavelo::Spiel& spiel, int g, QWidget* eltern,
                              QPoint feldLinksOben) {
    if (imVorrat_) {
        // Off the tray: its place there is repainted, and the control shows on the board if
        // the stone did in the tray.
        imVorrat_ = false;
        VorratAbgleichen(false);
        if (parentWidget() != eltern) setParent(eltern);
        setVisible(vorratSichtbar_);
    } else if (parentWidget() != eltern) {
        // Re-parenting hides a widget in Qt; the stone keeps the visibility it was given.
        const bool sichtbar = !isHidden();
        setParent(eltern);
        if (sichtbar) show();
    }
    const tavelo::SteinDaten& d = *daten_;
    const tavelo::Zelle erste = d.FeldPos;
    const tavelo::Zelle zweite = tavelo::ZweiteZelle(erste, d.Waagrecht);
    Zeichnen(g, erste.x * g + feldLinksOben.x(), erste.y * g + feldLinksOben.y() - g / 6 - 1,
             spiel.Zahlen[erste.x][erste.y], spiel.Zahlen[zweite.x][zweite.y], d.Waagrecht);
}

void TStein::ImVorratZeichnen(int g, QPoint vorrat, QWidget* hauptfenster) {
    if (!imVorrat_ || parentWidget() != hauptfenster) {
        // Hidden where it was (a control's hiding repaints its place there), then drawn by its
        // new parent from the Zeichnen below on.
        if (!imVorrat_) vorratSichtbar_ = !isHidden();
        imVorrat_ = false;
        VorratAbgleichen(false);
        hide();
        if (parentWidget() != hauptfenster) setParent(hauptfenster);
        imVorrat_ = true;
    }
    const tavelo::SteinDaten& d = *daten_;
    Zeichnen(g, d.VorratPos.x * g + vorrat.x(), d.VorratPos.y * 2 * g + vorrat.y(), d.Augen1,
             d.Augen2, false);
}

QRect TStein::DeckendeFlaeche() const {
    if (!Sichtbar() || bild_.isNull() || bild_.devicePixelRatio() != 1 || BildDpr(*this) != 1)
        return {};
    return deckend_;
}

TStein::Ansicht TStein::AnsichtJetzt() const {
    return {bild_.cacheKey(), kern_.cacheKey(), haelften_.get(), p1_, p2_,
            BildDpr(*this),   deckend_,         sichtbar_};
}

void TStein::paintEvent(QPaintEvent*) {
    if (bild_.isNull()) return;
    QPainter p(this);
    Malen(p, QPoint(0, 0));
}

void TStein::Malen(QPainter& p, QPoint o) {
    if (bild_.isNull()) return;
    // On a screen with another pixel ratio than the one drawn for, draw anew so the stone stays
    // crisp; the geometry is the same.
    const qreal dpr = BildDpr(*this);
    if (bild_.devicePixelRatio() != dpr) BildMalen(dpr);
    const bool unskaliert = p.deviceTransform().type() <= QTransform::TxTranslate &&
                            p.paintEngine()->type() == QPaintEngine::Raster;
    if (!unskaliert || (!haelften_ && (bild_.devicePixelRatio() != 1 || kern_.isNull()))) {
        p.drawImage(o, Bild());
        return;
    }
    // Blending every pixel over what lies beneath is the costly part of a repaint; most of the
    // picture is opaque, and there its copy without alpha is copied as it is; only the rest of
    // what shows at all is blended. At ratio 1, unscaled, device and logical pixels are the
    // same, so the pieces meet exactly.
    const QRect& d = deckend_;
    const QRect& s = sichtbar_;
    const QRect umher[] = {{s.left(), s.top(), s.width(), d.top() - s.top()},
                           {s.left(), d.bottom() + 1, s.width(), s.bottom() - d.bottom()},
                           {s.left(), d.top(), d.left() - s.left(), d.height()},
                           {d.right() + 1, d.top(), s.right() - d.right(), d.height()}};
    for (const QRect& r : umher)
        if (r.width() > 0 && r.height() > 0) p.drawImage(o + r.topLeft(), bild_, r);
    if (haelften_) {
        const SteinHaelften& h = *haelften_;
        p.drawImage(o + h.erste.topLeft(), h.vorn[static_cast<std::size_t>(p1_)]);
        p.drawImage(o + h.zweite.topLeft(), h.hinten[static_cast<std::size_t>(p2_)]);
    } else {
        p.drawImage(o + d.topLeft(), kern_);
    }
}
