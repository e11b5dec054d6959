// Long random sessions of play, driven the way the window delivers events, with the board's
// invariants checked after every single event.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <sstream>

#include "Auswahl.h"
#include "Generator.h"
#include "Handbretter.h"
#include "Hinweise.h"
#include "Spielzug.h"
#include "Tastatur.h"
#include "Verlauf.h"

using namespace tavelo;

namespace {

struct Zaehler {
    int steine = 0, augen = 0, zwischen = 0, rueck = 0;
};

struct Sitzung {
    Spiel s;
    AuswahlDaten a;
    Verlauf v;
    Zufall z;
    int maxAugen;
    Zaehler vorher;
    int x = 0, y = 0;  // pointer position in paint-box pixels
    // "Ablegen": the placement stored for "Holen", in table order.
    std::optional<std::array<std::pair<Zelle, bool>, AlleSteine>> zwischen;
    int geloest = 0;
    int rueckgaengig = 0;  // undo steps that were carried out
    // The Zug of the event just run, when it was an action on the board.
    std::optional<Zug> letzter;

    Sitzung(int n, std::uint64_t saat) : z(saat), maxAugen(n) { Neu(n); }

    int Wurf(int n) { return z.Ueber(n); }

    void Neu(int n) {
        s.MaxAugen = n;
        SpielVorbereiten(s);
        AufgabeErzeugen(s, std::ref(z));
        Auslegen(kGroessen[Wurf(4)]);
        vorher = {};
        zwischen.reset();
        v.Leeren();
    }
    void Auslegen(int g) {
        s.FeldGroesse = g;
        SteineAuslegenModell(s, a);
    }
    static constexpr int kGroessen[4] = {0, 5, 28, 37};

    SteinDaten& ZufallsStein() {
        const int a_ = Wurf(s.MaxAugen + 1), b_ = Wurf(s.MaxAugen + 1);
        return s.Stein(a_, b_);
    }

    // One event as the window would deliver it; returns its name for the failure message.
    const char* Schritt() {
        letzter.reset();
        const int g = s.FeldGroesse;
        const int breite = s.Spalten * g + 1, hoehe = s.Zeilen * g + 1;
        switch (Wurf(27)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4: {  // pointer walk over the paint box
                const int schritt = g > 0 ? g : 3;
                x += Wurf(2 * schritt + 1) - schritt;
                y += Wurf(2 * schritt + 1) - schritt;
                if (Wurf(8) == 0) {  // jump, often onto an edge pixel or outside
                    const int wx[] = {-2 * g - 1, -1, 0, breite - 1, breite, breite + 7};
                    const int wy[] = {-2 * g - 1, -1, 0, hoehe - 1, hoehe, hoehe + 7};
                    x = Wurf(2) ? wx[Wurf(6)] : Wurf(breite + 2 * g + 3) - g - 1;
                    y = Wurf(2) ? wy[Wurf(6)] : Wurf(hoehe + 2 * g + 3) - g - 1;
                }
                const Rahmen r = FeldMouseMove(s, a, x, y);
                if (r.Versetzt && g > 0) {
                    // The frame holds the pointer cell (the last pixel row/column counts as
                    // the last row/column).
                    const Zelle p{std::min(x / g, s.Spalten - 1), std::min(y / g, s.Zeilen - 1)};
                    const Zelle q = ZweiteZelle(a.FeldPos, a.Waagrecht);
                    EXPECT_TRUE(a.FeldPos == p || q == p) << "pointer cell outside the frame";
                }
                return "FeldMouseMove";
            }
            case 5: {
                const Rechteck feld{g, g, breite, hoehe};
                if (Wurf(2))
                    FeldRandMouseMove(a, Wurf(breite + 4 * g + 1), Wurf(hoehe + 4 * g + 1), feld);
                else
                    FormMouseMove(a, Wurf(800), Wurf(450), Rechteck{g, 20, breite + 2 * g, 0});
                return "leave";
            }
            case 6: UeberStein(a); return "SteinMouseMove";
            case 7: {
                const Rahmen vorher_ = RahmenVon(a);
                const int ex = Wurf(2 * g + 5) - 2, ey = Wurf(2 * g + 5) - 2;
                const Rahmen r = AMouseDown(s, a, Wurf(3) != 0, ex, ey);
                if (r.Versetzt) {
                    // Turned about the pressed cell: that cell is still framed.
                    const bool zweite = (vorher_.Waagrecht ? ex : ey) / g == 1;
                    const Zelle p =
                        zweite ? ZweiteZelle(vorher_.FeldPos, vorher_.Waagrecht) : vorher_.FeldPos;
                    const Zelle q = ZweiteZelle(a.FeldPos, a.Waagrecht);
                    EXPECT_TRUE(a.FeldPos == p || q == p) << "turn lost the pointer cell";
                    EXPECT_FALSE(a.Waagrecht == vorher_.Waagrecht && a.FeldPos == vorher_.FeldPos);
                }
                return "AMouseDown";
            }
            case 8:
            case 9: {  // the player aims the frame at a free solution place
                SteinDaten& st = ZufallsStein();
                if (!st.AufDemFeld() &&
                    a.Setzen(s, st.LoesungPos.x, st.LoesungPos.y, st.LoesungWaagrecht))
                    a.Sichtbar = true;
                [[fallthrough]];
            }
            case 10: {
                Klick(Legen(s, a, v));
                return "AClick";
            }
            case 11: {
                // A double click: press, click, then the second press goes to the frame only
                // when the click left it on the screen.
                Klick(Legen(s, a, v));
                if (a.Sichtbar) Klick(Verschieben(s, a, v));
                return "double click";
            }
            case 12:
            case 13: {
                SteinDaten& st = ZufallsStein();
                const bool lag = st.AufDemFeld(), fertig = s.Fertig, rechts = Wurf(4) != 0;
                const Zug z = SteinMouseDown(s, a, st, rechts, v);
                Klick(z);
                EXPECT_EQ(z.Art == ZugArt::Zurueck, lag && !fertig && rechts);
                if (z.Art == ZugArt::Zurueck) {
                    EXPECT_TRUE(a.Sichtbar);
                }
                return "SteinMouseDown";
            }
            case 14: {
                WoPasst(s, ZufallsStein());
                return "SteinClick";
            }
            case 15: ZahlZeigen(s, Wurf(10)); return "MenuFeldClick";
            case 16:
                if (Wurf(6) == 0) {
                    Neu(Wurf(2) ? maxAugen : 1 + Wurf(HoechsteAugen));
                    return "new task";
                }
                if (Wurf(3) == 0) {
                    SpielVorbereiten(s);  // "Aufgabe wiederholen"
                    Auslegen(s.FeldGroesse);
                    vorher = {};
                    zwischen.reset();
                    v.Leeren();
                    return "repeat task";
                }
                Auslegen(kGroessen[Wurf(4)]);  // resize
                return "resize";
            case 17: {
                std::array<std::pair<Zelle, bool>, AlleSteine> stand{};
                int k = 0;
                for (int a_ = 0; a_ < TabellenGroesse; ++a_)
                    for (int b_ = a_; b_ < TabellenGroesse; ++b_, ++k)
                        stand[k] = {s.Stein(a_, b_).FeldPos, s.Stein(a_, b_).Waagrecht};
                zwischen = stand;
                return "Ablegen";
            }
            case 18: {
                if (!zwischen) return "Holen (nothing stored)";
                for (int a_ = 0; a_ < TabellenGroesse; ++a_)
                    for (int b_ = a_; b_ < TabellenGroesse; ++b_)
                        InDenVorratSetzen(s.Stein(a_, b_), s.Belegung);
                int k = 0;
                for (int a_ = 0; a_ < TabellenGroesse; ++a_)
                    for (int b_ = a_; b_ < TabellenGroesse; ++b_, ++k) {
                        const auto [p, w] = (*zwischen)[k];
                        if (p.x >= 0) AufsFeldSetzen(s.Stein(a_, b_), p.x, p.y, w, s.Belegung);
                    }
                ++s.AnzZwischen;
                Auslegen(s.FeldGroesse);
                v.Leeren();
                return "Holen";
            }
            case 19:
            case 20: {
                const Richtung r[] = {Richtung::Links, Richtung::Rechts, Richtung::Hoch,
                                      Richtung::Runter};
                const Rahmen vorher_ = RahmenVon(a);
                const Rahmen rahmen = Pfeiltaste(s, a, r[Wurf(4)]);
                if (rahmen.Versetzt) {
                    EXPECT_TRUE(a.Sichtbar);
                    EXPECT_FALSE(vorher_.Sichtbar && vorher_.FeldPos == a.FeldPos &&
                                 vorher_.Waagrecht == a.Waagrecht);
                }
                return "arrow key";
            }
            case 21:
                if (Wurf(2)) {
                    Leertaste(s, a);
                    return "Space";
                }
                Klick(Eingabetaste(s, a, v, Wurf(3) == 0));
                return "Return";
            case 22: {
                const Zug z = Ruecktaste(s, a, v);
                Klick(z);
                EXPECT_TRUE(z.Art == ZugArt::Keiner || z.Art == ZugArt::Zurueck);
                return "Backspace";
            }
            case 23: {
                const Zug z = Rueckgaengig(s, a, v);
                Klick(z);
                rueckgaengig += z.Art != ZugArt::Keiner;
                return "undo";
            }
            case 24: {
                Klick(Wiederherstellen(s, a, v));
                return "redo";
            }
            case 25: {
                // Undo and redo at once: the board is as it was, and both steps were counted.
                const std::string bild = test::Bild(s);
                const int rueck = s.AnzRueck;
                const Zug hin = Rueckgaengig(s, a, v);
                Klick(hin);
                if (hin.Art == ZugArt::Keiner) return "undo and redo (nothing to undo)";
                ++rueckgaengig;
                if (hin.Geloest) return "undo that solved the task";
                const Zug her = Wiederherstellen(s, a, v);
                Klick(her);
                EXPECT_EQ(her.Stein, hin.Stein);
                EXPECT_EQ(test::Bild(s), bild);
                // A lay and its undo (or a return and its redo) count one, a move both ways.
                const int erwartet = hin.Art == ZugArt::Verschoben ? 2 : 1;
                EXPECT_EQ(s.AnzRueck - rueck, erwartet);
                return "undo and redo";
            }
            default:
                if (Wurf(5) != 0) return Schritt();  // rarer: it locks play until a re-lay
                s.Fertig = true;                     // "Loesung zeigen"
                return "show solution";
        }
    }

    void Klick(const Zug& z) {
        if (z.Art != ZugArt::Keiner) letzter = z;
        if (!z.Geloest) return;
        ++geloest;
        EXPECT_TRUE(s.Fertig);
        EXPECT_EQ(z.Tafel.AnzRueck, std::to_string(s.AnzRueck) + " mal Steine korrigiert");
        EXPECT_EQ(z.Tafel.AnzSteine, std::to_string(s.AnzSteine) + " mal Steine angezeigt");
        EXPECT_EQ(z.Tafel.AusDateiSichtbar, s.AusDatei);
    }

    // Empty when every invariant holds, else what is wrong.
    std::string Pruefen() {
        std::ostringstream f;
        std::array<std::array<int, GitterZeilen>, GitterSpalten> zaehl{};
        for (int a_ = 0; a_ < TabellenGroesse; ++a_)
            for (int b_ = a_; b_ < TabellenGroesse; ++b_) {
                const SteinDaten& st = s.Stein(a_, b_);
                if (!st.AufDemFeld()) continue;
                if (b_ > s.MaxAugen) f << "stone " << a_ << b_ << " of no set on the board; ";
                const Zelle p = st.FeldPos, q = ZweiteZelle(p, st.Waagrecht);
                if (!s.AufBrett(p) || !s.AufBrett(q)) {
                    f << "stone " << a_ << b_ << " off the board; ";
                    continue;
                }
                const int u = s.Zahlen[p.x][p.y], v = s.Zahlen[q.x][q.y];
                if (!((u == a_ && v == b_) || (u == b_ && v == a_)))
                    f << "stone " << a_ << b_ << " on numbers " << u << v << "; ";
                if (s.Belegung[p.x][p.y] != &st || s.Belegung[q.x][q.y] != &st)
                    f << "stone " << a_ << b_ << " not in Belegung; ";
                ++zaehl[p.x][p.y];
                ++zaehl[q.x][q.y];
            }
        for (int x = 0; x < GitterSpalten; ++x)
            for (int y = 0; y < GitterZeilen; ++y)
                if ((s.Belegung[x][y] != nullptr) != (zaehl[x][y] == 1) || zaehl[x][y] > 1)
                    f << "Belegung (" << x << "," << y << ") disagrees with the stones; ";
        if (a.Sichtbar) {
            const Zelle p = a.FeldPos, q = ZweiteZelle(p, a.Waagrecht);
            if (!s.AufBrett(p) || !s.AufBrett(q))
                f << "visible frame off the board; ";
            else if (s.Belegung[p.x][p.y] || s.Belegung[q.x][q.y])
                f << "visible frame over a stone; ";
        }
        // Solved exactly when every board cell is covered, counted from the stones' own places
        // above rather than by the model's check: a lay (also one by undo or redo) that covers
        // the last free cell reports it and locks play, and no other action does.
        bool voll = true;
        for (int x = 0; x < s.Spalten; ++x)
            for (int y = 0; y < s.Zeilen; ++y) voll = voll && zaehl[x][y] == 1;
        if (letzter) {
            const bool soll = letzter->Art == ZugArt::Gelegt && voll;
            if (letzter->Geloest != soll)
                f << (soll ? "board full but not solved; " : "solved with a free cell; ");
            if (letzter->Geloest && !s.Fertig) f << "solved but not locked; ";
        }
        const Zaehler jetzt{s.AnzSteine, s.AnzAugen, s.AnzZwischen, s.AnzRueck};
        if (jetzt.steine < vorher.steine || jetzt.augen < vorher.augen ||
            jetzt.zwischen < vorher.zwischen || jetzt.rueck < vorher.rueck)
            f << "a counter went down; ";
        vorher = jetzt;
        return f.str();
    }
};

}  // namespace

TEST(Zufallsspiel, InvariantenNachJedemEreignis) {
    int geloest = 0, rueckgaengig = 0;
    for (int n : {1, 2, 3, 6, 9})
        for (std::uint64_t saat = 1; saat <= 4; ++saat) {
            Sitzung t(n, saat * 1000 + n);
            for (int i = 0; i < 6000; ++i) {
                const char* was = t.Schritt();
                const std::string fehler = t.Pruefen();
                ASSERT_TRUE(fehler.empty()) << "n=" << n << " seed=" << saat << " step " << i
                                            << " (" << was << "): " << fehler;
            }
            geloest += t.geloest;
            rueckgaengig += t.rueckgaengig;
        }
    // The sessions must reach the end of a task, or the completion path went untested.
    EXPECT_GT(geloest, 0);
    EXPECT_GT(rueckgaengig, 0);
}
