#include "Dialoge.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>

#include "Einstellungen.h"

namespace {

// A message that carries a file name or other outside text: shown as plain text, so that a
// name such as "<h1>X</h1>.tvl" reads as it is written instead of being rendered.
void Warnen(QWidget* eltern, const QString& titel, const QString& text) {
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The file dialog's own messages (a file not found, the question before replacing a file) are
// made by Qt with the name inside and would be shown as rich text. Each of them is a message
// box child of the dialog, polished just before it shows: it is made plain text then.
void MeldungenAlsKlartext(QEvent* e) {
    if (e->type() != QEvent::ChildPolished) return;
    if (auto* box = qobject_cast<QMessageBox*>(static_cast<QChildEvent*>(e)->child()))
        box->setTextFormat(Qt::PlainText);
}

// The open dialog completes a name typed without extension with "tvl", the save dialog with
// "TVL", the spelling of the shipped files. Where file names tell the case apart, that alone would
// not find a file saved under the same typed name, nor the shipped ones, and saving would put a
// second file beside one of the other spelling. So when the completed name does not exist and
// the other spelling of the extension does, that file is taken.
void EndungAngleichen(QFileDialog& d) {
    const QStringList namen = d.selectedFiles();
    auto* zeile = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (namen.size() != 1 || !zeile) return;
    const QFileInfo info(namen.first());
    const QString endung = info.suffix();
    if (info.exists() || endung.compare(d.defaultSuffix(), Qt::CaseInsensitive) != 0) return;
    const QString andere = endung.isUpper() ? endung.toLower() : endung.toUpper();
    const QFileInfo anders(info.dir().filePath(info.completeBaseName() + u'.' + andere));
    if (anders.isFile()) zeile->setText(anders.absoluteFilePath());
}

// The save dialog refuses a file whose folder does not exist, as Qt's open dialog refuses a
// missing file; Qt's save dialog alone would hand such a name on.
class Speicherdialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        const QStringList namen = selectedFiles();
        if (!namen.isEmpty()) {
            const QFileInfo info(namen.first());
            if (!info.isDir() && !info.absoluteDir().exists()) {
                // Qt's own text, so its German translation shows.
                const QString text =
                    QCoreApplication::translate("QFileDialog",
                                                "%1\nDirectory not found.\nPlease verify the "
                                                "correct directory name was given.");
                Warnen(this, windowTitle(),
                       text.arg(QDir::toNativeSeparators(info.absolutePath())));
                return;
            }
        }
        EndungAngleichen(*this);
        // A read-only file is refused here, before the question whether to replace it, rather
        // than asked about and then failed on. Read-only is the file's own attribute (its owner may
        // not write it), whoever runs the game.
        const QStringList ziel = selectedFiles();
        if (!ziel.isEmpty()) {
            const QFileInfo info(ziel.first());
            if (info.isFile() && !info.permission(QFileDevice::WriteOwner)) {
                Warnen(this, windowTitle(),
                       QStringLiteral("%1\nDie Datei ist schreibgeschützt.\n"
                                      "Bitte einen anderen Dateinamen wählen.")
                           .arg(QDir::toNativeSeparators(info.absoluteFilePath())));
                return;
            }
        }
        QFileDialog::accept();
    }
    bool event(QEvent* e) override {
        MeldungenAlsKlartext(e);
        return QFileDialog::event(e);
    }
};

class Ladedialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        EndungAngleichen(*this);
        QFileDialog::accept();
    }
    bool event(QEvent* e) override {
        MeldungenAlsKlartext(e);
        return QFileDialog::event(e);
    }
};

// Qt's file list writes sizes and dates in the locale of the environment (QLocale::system),
// so under LANG=C it shows "58 bytes" and "30 Dec 2026". The game speaks German whatever the
// environment says: this layer writes the two columns in the program's locale (QLocale(),
// German since DeutscheTexteLaden), the way Qt would in a German environment.
class DeutscheDateiliste : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !dateien || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex quelle = mapToSource(index);
        switch (index.column()) {
            case 1:  // size; Qt leaves it empty for a folder
                if (!dateien->fileInfo(quelle).isFile()) break;
                return QLocale().formattedDataSize(dateien->size(quelle));
            case 3:  // date modified
                return QLocale().toString(dateien->lastModified(quelle), QLocale::ShortFormat);
            default: break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

void Einrichten(QFileDialog& d, const QString& ordner, const QStringList& filter) {
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setProxyModel(new DeutscheDateiliste(&d));
    d.setOption(QFileDialog::HideNameFilterDetails);
    d.setNameFilters(filter);
    d.selectNameFilter(filter.first());
    d.setDirectory(ordner);
}

}  // namespace

std::unique_ptr<QFileDialog> SpielSpeichernDialog(QWidget* eltern, const QString& ordner) {
    auto d = std::make_unique<Speicherdialog>(eltern);
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    // Caption first, then the pattern Qt filters by (see the header).
    Einrichten(*d, ordner,
               {QStringLiteral("Tavelo-Dateien (*.tvl) (*.tvl)"),
                QStringLiteral("Alle Dateien (*.*) (*)")});
    d->setDefaultSuffix(QStringLiteral("TVL"));
    return d;
}

std::unique_ptr<QFileDialog> SpielLadenDialog(QWidget* eltern, const QString& ordner) {
    auto d = std::make_unique<Ladedialog>(eltern);
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setFileMode(QFileDialog::ExistingFile);
    Einrichten(*d, ordner,
               {QStringLiteral("Tavelo-Dateien (*.tvl) (*.tvl)"),
                QStringLiteral("Alle Dateien [*.*) (*)")});
    d->setDefaultSuffix(QStringLiteral("tvl"));
    return d;
}

namespace {
const QString LadenSchluessel = QStringLiteral("Dateidialoge/Laden");
const QString SpeichernSchluessel = QStringLiteral("Dateidialoge/Speichern");

// A remembered folder that is gone (a removed stick, a deleted folder) gives way to the one
// the game opens in first.
QString StartOrdner(const QString& letzter, const QString& ordner) {
    return !letzter.isEmpty() && QFileInfo(letzter).isDir() ? letzter : ordner;
}
}  // namespace

QtDialoge::QtDialoge(QWidget* eltern) : QObject(eltern), eltern_(eltern) {
    const auto e = tavelo::plattform::Einstellungen();
    ladenOrdner_ = e->value(LadenSchluessel).toString();
    speichernOrdner_ = e->value(SpeichernSchluessel).toString();
}

std::optional<QString> QtDialoge::Waehlen(QFileDialog& dialog, QString& letzterOrdner,
                                          const QString& schluessel) {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList namen = dialog.selectedFiles();
    if (namen.isEmpty()) return std::nullopt;
    letzterOrdner = QFileInfo(namen.first()).absolutePath();
    tavelo::plattform::Einstellungen()->setValue(schluessel, letzterOrdner);
    return namen.first();
}

std::optional<QString> QtDialoge::SpeichernName(const QString& ordner) {
    auto d = SpielSpeichernDialog(eltern_, StartOrdner(speichernOrdner_, ordner));
    return Waehlen(*d, speichernOrdner_, SpeichernSchluessel);
}

std::optional<QString> QtDialoge::LadenName(const QString& ordner) {
    auto d = SpielLadenDialog(eltern_, StartOrdner(ladenOrdner_, ordner));
    return Waehlen(*d, ladenOrdner_, LadenSchluessel);
}

void QtDialoge::Fehler(const QString& text) {
    const QString titel = eltern_ ? eltern_->window()->windowTitle() : QString();
    QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, eltern_);
    // The text carries a file name and perhaps a reason read from the file: never rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
