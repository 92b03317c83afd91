// The two-line descriptions of a sent or received parameter message, and
// the labels of the voice panel that stay hidden.
#include "support/EditorState.h"
#include "support/WidgetTestMain.h"

#include "editor/StatusLabel.h"
#include "editor/VoiceView.h"
#include "model/ParameterTable.h"
#include "ui/Pictures.h"

#include <QTest>

class StatusLabelsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once for the whole class, so every row starts from the same editor state.
    void initTestCase() { EditorState::reset(); }

    void lines_data()
    {
        QTest::addColumn<bool>("received");
        QTest::addColumn<int>("nrpn");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("captionOf"); // program byte whose caption is line 2, -1 for none
        // NRPN 2 is described as PAR:7, and its second line is the caption of program byte 7.
        QTest::newRow("sent parameter") << false << 2 << 90 << "Trn PAR:7 - NRPN: 2 Val: 90" << 7;
        // A global NRPN sent shows no PAR part, but the same number received (row "received
        // global") shows MAIN PAR.
        QTest::newRow("sent global") << false << 1088 << 1 << "Trn  NRPN: 1088 Val: 1" << -1;
        QTest::newRow("sent negative value") << false << 1030 << -5 << "Trn  NRPN: 1030 Val: -5" << -1;
        QTest::newRow("received parameter") << true << 2 << 90 << "Rec PAR:7 - NRPN: 2 Val: 90" << 7;
        int unused = 1;
        while (ParameterTable::PAMP(unused) != 0)
            ++unused;
        QVERIFY(unused < 1024);
        QTest::newRow("received unknown") << true << unused << 4
                                          << QStringLiteral("Rec PAR: ??? - NRPN: %1 Val: 4").arg(unused) << -1;
        // The search above starts at 1, so NRPN 0 is tested separately: it shows PAR:0 and byte
        // 0's caption.
        QTest::newRow("received zero") << true << 0 << 4 << "Rec PAR:0 - NRPN: 0 Val: 4" << 0;
        QTest::newRow("received global") << true << 1030 << 5 << "Rec MAIN PAR:6 - NRPN: 1030 Val: 5" << -1;
    }
    void lines()
    {
        QFETCH(bool, received);
        QFETCH(int, nrpn);
        QFETCH(int, value);
        QFETCH(int, captionOf);
        // value() gives an empty string for a missing line, so a result with only one line matches
        // a -1 row.
        const QStringList lines = received ? StatusLabel::linesREC(nrpn, value) : StatusLabel::linesTRN(nrpn, value);
        QTEST(lines.value(0), "first");
        QCOMPARE(lines.value(1), captionOf < 0 ? QString() : ParameterTable::ParV(captionOf).Caption);
    }

    void captionsDrawIntoTheLabelsPicture()
    {
        StatusLabel label;
        label.resize(300, 30);
        label.InitializeMe(QStringLiteral("x"), QStringLiteral("System"), 12, 0xFFFFFF, false, 0, 0x102030);
        // The label's picture is sized to the widget, and its corner shows the background colour
        // passed to InitializeMe.
        QCOMPARE(label.PPP.size(), QSize(300, 30));
        QCOMPARE(QColor(label.PPP.pixel(299, 29)), QColor(0x102030));
        // Receiving a parameter sets the first line as the caption, makes the font size 16, and
        // paints the picture over Pictures::ParGBack.
        label.CaptionREC(2, 90);
        QCOMPARE(label.xCaption, QStringLiteral("Rec PAR:7 - NRPN: 2 Val: 90"));
        QCOMPARE(label.FontSize, 16);
        QCOMPARE(QColor(label.PPP.pixel(299, 29)), QColor(Pictures::ParGBack().toImage().pixel(299, 29)));
        // Both sides are converted to RGB32, so what the widget paints must be exactly its
        // picture, pixel for pixel.
        QCOMPARE(label.grab().toImage().convertToFormat(QImage::Format_RGB32),
                 label.PPP.convertToFormat(QImage::Format_RGB32));
    }

    void voicePanelLabelsStayHidden()
    {
        QWidget host;
        VoiceView voice(&host);
        // Both labels sit at x = -33, outside the panel, as well as being hidden.
        QCOMPARE(voice.StatT->geometry(), QRect(-33, 429, 21, 32));
        QCOMPARE(voice.StatR->geometry(), QRect(-33, 384, 26, 33));
        QVERIFY(voice.StatT->isHidden());
        QVERIFY(voice.StatR->isHidden());
        // The hidden label's picture is never created.
        QVERIFY(voice.StatT->PPP.isNull());
    }
};

ZV_WIDGET_TEST_MAIN(StatusLabelsTest)
#include "tst_status_labels.moc"
