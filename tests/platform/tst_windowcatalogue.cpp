// The window catalogue: windows reached by their registered names, a registry-kept window's
// public properties by name, and Hide / Unload acting on the loaded window only.
#include "platform/ui/WindowCatalogue.h"
#include "support/WhenModal.h"

#include <QDialog>
#include <QtTest>

class frmCatalogued : public QWidget {
public:
    struct Properties { QString ModeKey; int ViewMode = 0; };
    static inline int loads = 0;
    // The load step reads what the caller set before the window loaded.
    frmCatalogued() : loadedKey(Windows::PropertiesOf<frmCatalogued>().ModeKey) { ++loads; }
    QString loadedKey;
};

// A dialog opened by its own Open, as the modal windows are; the caller reads its pick after.
class dlgPicker : public QDialog {
    Q_OBJECT
public:
    struct Properties { QString Pick; };
    static void Open() { Windows::Default<dlgPicker>().exec(); }
};

class tst_windowcatalogue : public QObject {
    Q_OBJECT
private slots:
    void unknownNamesFindNothing()
    {
        QCOMPARE(WindowCatalogue::Find(QStringLiteral("frmNobodyRegistered")), nullptr);
        auto w = std::make_unique<CatalogueWindow>();
        MenuWindow* registered = w.get();
        WindowCatalogue::Register(QStringLiteral("frmPlain"), std::move(w));
        QCOMPARE(WindowCatalogue::Find(QStringLiteral("frmPlain")), registered);
        // Names are compared exactly, as the menu has always named its windows.
        QCOMPARE(WindowCatalogue::Find(QStringLiteral("FRMPLAIN")), nullptr);
        // A property nobody mapped reads invalid and ignores a write.
        registered->SetProperty(QStringLiteral("ModeKey"), QStringLiteral("X"));
        QVERIFY(!registered->Property(QStringLiteral("ModeKey")).isValid());
    }

    void registryWindowByName()
    {
        QStringList shown;
        WindowCatalogue::RegisterRegistryWindow<frmCatalogued>(QStringLiteral("frmCatalogued"), [&shown](bool modal) {
            shown << (modal ? QStringLiteral("modal") : QStringLiteral("modeless"));
            Windows::Default<frmCatalogued>().show();
        })
            .property(QStringLiteral("ModeKey"), &frmCatalogued::Properties::ModeKey)
            .property(QStringLiteral("ViewMode"), &frmCatalogued::Properties::ViewMode);
        MenuWindow* w = WindowCatalogue::Find(QStringLiteral("frmCatalogued"));
        QVERIFY(w);

        // Hide and Unload of a window that is not loaded load nothing.
        w->Hide();
        w->Unload();
        QCOMPARE(frmCatalogued::loads, 0);

        // Properties set by name before the load are what the window loads with.
        w->SetProperty(QStringLiteral("ModeKey"), QStringLiteral("000123"));
        w->SetProperty(QStringLiteral("ViewMode"), 1);
        w->Show(false);
        frmCatalogued* open = Windows::IfLoaded<frmCatalogued>();
        QVERIFY(open && open->isVisible());
        QCOMPARE(open->loadedKey, QStringLiteral("000123"));
        QCOMPARE(shown, QStringList{QStringLiteral("modeless")});

        w->Hide();
        QVERIFY(Windows::IfLoaded<frmCatalogued>() == open && open->isHidden());
        // Unloaded, the window is gone and its properties stay readable by name.
        w->Unload();
        QVERIFY(!Windows::IsLoaded<frmCatalogued>());
        QCOMPARE(w->Property(QStringLiteral("ViewMode")).toInt(), 1);
        QCOMPARE(w->Property(QStringLiteral("ModeKey")).toString(), QStringLiteral("000123"));
    }

    // A modal registration: the window's own Open runs the dialog, and once it returns the
    // catalogue lets the closed window go; its pick stays readable by name, and the next
    // opening loads a fresh window.
    void modalWindowIsLetGoAfterItsOpenReturns()
    {
        WindowCatalogue::RegisterWindow<dlgPicker>(QStringLiteral("dlgPicker"), WindowCatalogue::Opening::Modal)
            .property(QStringLiteral("Pick"), &dlgPicker::Properties::Pick);
        MenuWindow* w = WindowCatalogue::Find(QStringLiteral("dlgPicker"));
        QPointer<dlgPicker> first;
        whenModal<dlgPicker>([&first](dlgPicker& d) {
            first = &d;
            Windows::PropertiesOf<dlgPicker>().Pick = QStringLiteral("S1");
            d.accept();
        });
        w->Show(true);
        QVERIFY(first);
        QVERIFY(!Windows::IsLoaded<dlgPicker>());
        QCOMPARE(w->Property(QStringLiteral("Pick")).toString(), QStringLiteral("S1"));
        QTRY_VERIFY(first.isNull());

        whenModal<dlgPicker>([](dlgPicker& d) { d.reject(); });
        w->Show(true);
        QVERIFY(!Windows::IsLoaded<dlgPicker>());
    }
};

QTEST_MAIN(tst_windowcatalogue)
#include "tst_windowcatalogue.moc"
