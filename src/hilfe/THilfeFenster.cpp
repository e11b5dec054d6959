/*
 * Shows the help pages in a window of fixed size, with a tab bar above a framed label. A click on
 * a tab reaches TabControlChange through the bar's signal and only swaps the label's text.
 * SeiteZeigen is the way in from outside: it selects the tab silently, sets the text itself and
 * brings the window to the front. Bar and label are placed by hand, without a layout.
 */
#include "THilfeFenster.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include "HilfeTexte.h"

namespace {

constexpr int ClientBreite = 548;
constexpr int ClientHoehe = 369;
constexpr int FensterLinks = 217;
constexpr int FensterOben = 241;

// The tab control: one widget that carries the tab row and a framed page below it,
// on which the page text lies as a child at fixed coordinates.
class Reiterfeld : public QWidget {
public:
    explicit Reiterfeld(QWidget* eltern) : QWidget(eltern), reiter_(new QTabBar(this)) {
        reiter_->setDrawBase(false);
        reiter_->setExpanding(false);
        reiter_->setElideMode(Qt::ElideNone);
        reiter_->setUsesScrollButtons(true);
        // The style's own padding makes the six tabs wider than the window, hiding the last
        // ones; a narrower padding lets all of them show at once.
        reiter_->setStyleSheet(QStringLiteral(
            "QTabBar::tab { padding: 3px 5px; border: 1px solid #a0a0a0; border-bottom: none;"
            " border-top-left-radius: 3px; border-top-right-radius: 3px;"
            " background: #e4e4e4; margin-top: 2px; }"
            "QTabBar::tab:selected { background: #f8f8f8; margin-top: 0px; }"));
    }
    QTabBar* Reiter() const { return reiter_; }

protected:
    void resizeEvent(QResizeEvent* e) override {
        reiter_->setGeometry(0, 0, e->size().width(), reiter_->sizeHint().height());
    }
    void paintEvent(QPaintEvent*) override {
        QStylePainter maler(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        // The frame starts a little above the bar's lower edge so that the two join: a bar 24
        // pixels high with an overlap of 2 puts its top at 22.
        const int ueberlappung = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
        const int oben = reiter_->height() - ueberlappung;
        option.rect = QRect(0, oben, width(), height() - oben);
        option.tabBarSize = reiter_->size();
        option.shape = reiter_->shape();
        maler.drawPrimitive(QStyle::PE_FrameTabWidget, option);
    }

private:
    QTabBar* reiter_;
};

}  // namespace

THilfeFenster::THilfeFenster(QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Tavelo - Hilfe"));
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    // A size in pixels keeps the line wrapping independent of the screen's resolution, which the
    // fixed label needs.
    schrift.setPixelSize(11);
    setFont(schrift);
    setFixedSize(ClientBreite, ClientHoehe);
    move(FensterLinks, FensterOben);

    auto* feld = new Reiterfeld(this);
    tabControl_ = feld;
    reiter_ = feld->Reiter();
    for (const char* titel : {"Regeln", "Bedienung", "Hilfestellungen", "Starten, Laden, Speichern",
                              "Menü „Spiel“", "Information"})
        reiter_->addTab(QString::fromUtf8(titel));
    reiter_->setCurrentIndex(0);

    inhalt_ = new QLabel(tabControl_);
    inhalt_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    inhalt_->setAutoFillBackground(true);
    QPalette farben = inhalt_->palette();
    farben.setColor(QPalette::Window, Qt::white);
    farben.setColor(QPalette::WindowText, Qt::black);
    inhalt_->setPalette(farben);
    inhalt_->setTextFormat(Qt::PlainText);
    inhalt_->setWordWrap(true);
    inhalt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    inhalt_->setMargin(4);

    tabControl_->setGeometry(0, 0, ClientBreite, ClientHoehe);
    // Leaves 8 pixels at the left, right and bottom and 28 for the tabs: 548 - 16 = 532 wide, 369
    // - 36 = 333 high.
    inhalt_->setGeometry(8, 28, ClientBreite - 16, ClientHoehe - 36);
    inhalt_->setText(tavelo::HilfeSeitenText(0));

    // Connected last, so adding the tabs above does not call the slot before inhalt_ exists.
    connect(reiter_, &QTabBar::currentChanged, this, &THilfeFenster::TabControlChange);
}

void THilfeFenster::SeiteZeigen(int seite) {
    if (seite < 0 || seite >= tavelo::HilfeSeiten) return;
    tabControl_->setGeometry(0, 0, width(), height());
    {
        // Without the blocker a change of tab would run TabControlChange and set the text twice.
        // The signal would not come at all for the tab already current, so the text is set
        // explicitly below.
        const QSignalBlocker still(reiter_);
        reiter_->setCurrentIndex(seite);
    }
    inhalt_->setGeometry(8, 28, width() - 16, height() - 36);
    inhalt_->setText(tavelo::HilfeSeitenText(seite));
    show();
    raise();
    activateWindow();
}

void THilfeFenster::TabControlChange() {
    inhalt_->setText(tavelo::HilfeSeitenText(reiter_->currentIndex()));
}

void THilfeFenster::keyPressEvent(QKeyEvent* e) {
    // Escape with a modifier goes on to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
