// German whatever the environment says: this program runs under LC_ALL=C (see the build
// file), and the file dialogs still list sizes and dates the German way.
#include <QAbstractProxyModel>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Dialoge.h"

namespace {

TEST(Deutsch, TheEnvironmentIsNotGermanButTheProgramIs) {
    // Without this the test below proves nothing.
    ASSERT_NE(QLocale::system().language(), QLocale::German);
    EXPECT_EQ(QLocale().name(), "de_DE");
}

TEST(Deutsch, FileDialogsShowSizeAndDateInGerman) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString name = ordner.filePath(QStringLiteral("EINS.TVL"));
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("2345678"), 7);
    }
    const QDateTime zeit(QDate(2024, 3, 5), QTime(14, 7));
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
    using Bauer = std::function<std::unique_ptr<QFileDialog>(QWidget*, const QString&)>;
    for (const Bauer& bauen : {Bauer(SpielSpeichernDialog), Bauer(SpielLadenDialog)}) {
        auto d = bauen(nullptr, ordner.path());
        d->show();
        auto* dateien = d->findChild<QFileSystemModel*>();
        ASSERT_NE(dateien, nullptr);
        const QModelIndex wurzel = dateien->index(ordner.path());
        ASSERT_TRUE(QTest::qWaitFor([&] { return dateien->rowCount(wurzel) == 1; }));
        // What the list view shows: through the dialog's proxy model where it has one.
        const QAbstractProxyModel* proxy = d->proxyModel();
        auto text = [&](int spalte) {
            const QModelIndex i = dateien->index(0, spalte, wurzel);
            return proxy ? proxy->data(proxy->mapFromSource(i)).toString()
                         : dateien->data(i).toString();
        };
        EXPECT_EQ(text(0), "EINS.TVL");
        EXPECT_EQ(text(1), "7 Bytes");
        EXPECT_EQ(text(3), "05.03.24 14:07");
    }
}

}  // namespace
