// Qt Designer's plugin for the grating control, loaded as Designer and
// QUiLoader load it: by file, through Qt's plugin loader. Its collection
// offers "Contrast-sensitivity grating" in the "Lumivara" group; the
// widget it creates shows a live grating; and a form naming the widget, as
// Designer saves it, gets a working control when it is loaded at run time.

#include "gratingctl/gratingpixels.h"

#include "forms/forms.h"

#include <QPluginLoader>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

using namespace forms;

class TestDesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void collectionOffersTheGrating();
    void widgetBoxEntryPlacesTheDesignSize();
    void createdWidgetShowsALiveGrating();
    void formLoadedAtRunTimeMakesTheControl();

private:
    QDesignerCustomWidgetInterface *grating() const;
    // The greys of a row of the grating picture inside widget, as grabbed
    // from widget itself (what Designer's form shows).
    static QList<int> shownRow(QWidget *widget, int y);

    QPluginLoader loader{QStringLiteral(DESIGNER_PLUGIN_FILE)};
    QDesignerCustomWidgetCollectionInterface *collection = nullptr;
};

void TestDesignerPlugin::initTestCase()
{
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    // What Designer looks for before it loads a plugin.
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
             QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
    collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
    QVERIFY(collection);
}

void TestDesignerPlugin::cleanup()
{
    Random::clearScript();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QDesignerCustomWidgetInterface *TestDesignerPlugin::grating() const
{
    for (QDesignerCustomWidgetInterface *widget : collection->customWidgets()) {
        if (widget->name() == QLatin1String("CorvaneGrating"))
            return widget;
    }
    return nullptr;
}

QList<int> TestDesignerPlugin::shownRow(QWidget *widget, int y)
{
    auto *picGrating = widget->findChild<PictureBox *>(QStringLiteral("picGrating"));
    if (!picGrating)
        return {};
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The picture's inside, past its two-pixel border.
    const QRect inside = QRect(picGrating->mapTo(widget, QPoint(0, 0)), picGrating->size()).adjusted(2, 2, -2, -2);
    return gratingpixels::row(image, inside, y);
}

void TestDesignerPlugin::collectionOffersTheGrating()
{
    QCOMPARE(collection->customWidgets().size(), 1);
    QDesignerCustomWidgetInterface *widget = grating();
    QVERIFY(widget);
    QCOMPARE(widget->group(), QStringLiteral("Lumivara"));
    QCOMPARE(widget->includeFile(), QStringLiteral("corvane/corvanegrating.h"));
    QVERIFY(!widget->isContainer());
    QVERIFY(!widget->toolTip().isEmpty());
    // The header a form's generated code includes is one the developer
    // install provides.
    QVERIFY(QFileInfo::exists(QStringLiteral(CORVANE_INCLUDE_DIR "/") + widget->includeFile()));
}

// What the widget box shows and what dropping it on a form creates.
void TestDesignerPlugin::widgetBoxEntryPlacesTheDesignSize()
{
    QDesignerCustomWidgetInterface *widget = grating();
    QVERIFY(widget);
    QXmlStreamReader xml(widget->domXml());
    QString displayName, className, objectName;
    QSize size;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("ui")) {
            displayName = xml.attributes().value(QStringLiteral("displayname")).toString();
        } else if (xml.name() == QLatin1String("widget")) {
            className = xml.attributes().value(QStringLiteral("class")).toString();
            objectName = xml.attributes().value(QStringLiteral("name")).toString();
        } else if (xml.name() == QLatin1String("width")) {
            size.setWidth(xml.readElementText().toInt());
        } else if (xml.name() == QLatin1String("height")) {
            size.setHeight(xml.readElementText().toInt());
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(displayName, QStringLiteral("Contrast-sensitivity grating"));
    QCOMPARE(className, widget->name());
    QCOMPARE(objectName, QStringLiteral("uctCorvane1"));
    // 10260 x 5775 twips.
    QCOMPARE(size, QSize(684, 385));
}

void TestDesignerPlugin::createdWidgetShowsALiveGrating()
{
    using namespace gratingpixels;
    QDesignerCustomWidgetInterface *widget = grating();
    QVERIFY(widget);
    QWidget form;
    Random::script({0.537f});
    std::unique_ptr<QWidget> created(widget->createWidget(&form));
    QVERIFY(created);
    // Designer warns of a mismatch and treats the widget as another class
    // unless it is of the class the plugin names.
    QCOMPARE(created->metaObject()->className(), widget->name().toLatin1());
    QCOMPARE(created->size(), QSize(684, 385));
    QCOMPARE(created->sizeHint(), QSize(684, 385));
    auto *control = created->findChild<UserControl *>();
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), created.get());
    form.resize(700, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Half a cycle at the drawn contrast: one light band across the middle.
    QList<int> greys = shownRow(created.get(), 100);
    QCOMPARE(firstWrongColumn(greys, 0.5, 0.537), -1);
    QCOMPARE(lightBands(greys, 10).count, 1);

    // Live: the fifth button draws eight cycles at a new contrast.
    Random::script({0.999f});
    auto *button4 = created->findChild<OptionButton *>(QStringLiteral("optSF(4)"));
    QVERIFY(button4);
    QTest::mouseClick(button4->findChild<QAbstractButton *>(), Qt::LeftButton);
    greys = shownRow(created.get(), 100);
    QCOMPARE(firstWrongColumn(greys, 8, 0.999), -1);
    QCOMPARE(lightBands(greys, 20).count, 8);

    // The control goes with the widget.
    QPointer<UserControl> gone(control);
    created.reset();
    QVERIFY(!gone);
}

void TestDesignerPlugin::formLoadedAtRunTimeMakesTheControl()
{
    using namespace gratingpixels;
    QUiLoader uiLoader;
    // Only this plugin: Qt's own Designer plugins are not what is tested.
    uiLoader.clearPluginPaths();
    uiLoader.addPluginPath(QFileInfo(QStringLiteral(DESIGNER_PLUGIN_FILE)).absolutePath());
    QVERIFY(uiLoader.availableWidgets().contains(QStringLiteral("CorvaneGrating")));

    // The example host's form, as Designer saved it.
    QFile file(QStringLiteral(EXAMPLE_FORM_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    Random::script({0.25f});
    std::unique_ptr<QWidget> window(uiLoader.load(&file));
    QVERIFY2(window, qPrintable(uiLoader.errorString()));
    auto *holder = window->findChild<QWidget *>(QStringLiteral("uctCorvane1"));
    QVERIFY(holder);
    QCOMPARE(holder->metaObject()->className(), "CorvaneGrating");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QList<int> greys = shownRow(holder, 100);
    QCOMPARE(firstWrongColumn(greys, 0.5, 0.25), -1);
    QCOMPARE(lightBands(greys, 10).count, 1);
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
