// Places every owner-drawn control on one panel, as the editor's windows
// place them, and saves a picture of the panel and of each control into the
// folder given as the first argument.
#include "app/core/SharedState.h"
#include "app/core/EditorPreferences.h"
#include "controls/ArrowButton.h"
#include "controls/EnvelopeGraph.h"
#include "controls/ProgramChooser.h"
#include "controls/PanelButton.h"
#include "controls/LedCheckBoxes.h"
#include "controls/LockSwitch.h"
#include "controls/ParameterPicture.h"
#include "controls/ScrollBars.h"
#include "controls/SimpleLabel.h"
#include "controls/SingleParameterControl.h"
#include "core/CoreHooks.h"
#include "model/ParameterControl.h"
#include "ui/AppLook.h"
#include "ui/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimer>

namespace {

using namespace ParameterTable;

// The panel background with a row of table parameter objects on it.
class Panel : public QWidget {
public:
    // Bytes of the table parameters to draw; showParameters fills it before the panel is shown.
    std::vector<int> bytes;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        // The background goes down first, then each parameter picture in list order, so later
        // pictures draw over earlier ones where they overlap.
        g.drawTiledPixmap(rect(), Pictures::ParGBack());
        for (int byte : bytes)
            ParameterPicture::GetImage(g, ParameterObject(byte));
    }
};

void showParameters(Panel &panel)
{
    // A knob, a value box, an on/off LED, a half/full pair and a small LED.
    const struct {
        int byte;
        int value;
        int left;
    } shown[] = {{7, 90, 10}, {86, 3, 90}, {11, 1, 170}, {21, 1, 250}, {23, 1, 330}, {44, 7, 410}, {50, 64, 490}};
    for (const auto &s : shown) {
        ParameterControl &object = ParameterObject(s.byte);
        // Position and value go into the shared table object, the same one paintEvent draws
        // through ParameterObject(byte).
        object.entry().Left = s.left;
        object.entry().Top = 10;
        object.setValueNS(s.value);
        panel.bytes.push_back(s.byte);
    }
}

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppLook::apply();
    // Defaults to the current folder; mkpath creates it if it is missing.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);
    CoreHooks::install();
    EditorPreferences::Pref_Control[0] = 1;
    // Loaded before showParameters, which reads ParameterObject entries.
    Load_Parameters();
    ParameterPicture::install();
    // Every bank slot gets a named, zeroed program of Program::Size bytes, so no slot is empty
    // when a control reads it.
    for (auto &bank : SharedState::BankPrograms)
        for (auto &program : bank) {
            program = std::make_shared<Program>();
            program->Data = QByteArray(Program::Size, '\0');
            program->SetNameA(QStringLiteral("Init Program"));
        }
    // Effect types relabel their knobs through the edit buffer.
    SharedState::EditBuffer = std::make_shared<Program>();
    SharedState::EditBuffer->Data = QByteArray(Program::Size, '\0');

    Panel panel;
    panel.setWindowTitle(QStringLiteral("Controls"));
    panel.resize(820, 420);
    showParameters(panel);

    auto *voice = new PanelButton(&panel);
    voice->setBounds(10, 110, 78, 15);
    voice->SetMe(QStringLiteral("VOICE"), 1000, 201);
    auto *save = new PanelButton(&panel);
    save->setBounds(100, 110, 80, 18);
    save->SetMe(QStringLiteral("SAVE"), 9999, 202);
    auto *track = new PanelButton(&panel);
    track->setBounds(190, 110, 28, 14);
    track->SetMe(QStringLiteral("1"), 9999, 77);
    auto *trackOn = new PanelButton(&panel);
    trackOn->setBounds(222, 110, 28, 14);
    trackOn->SetMe(QStringLiteral("2"), 9999, 77);
    // When this button emits OpenMe, it sets its own value with the given colours.
    QObject::connect(trackOn, &PanelButton::OpenMe, trackOn, [trackOn] { trackOn->SetValue(true, 0x2D8CBA, 0xFFFFFF); });

    auto *right = new ArrowButton(&panel);
    right->setGeometry(10, 140, 34, 140);
    // Only the right arrow sets Facing; the left arrow keeps its default.
    right->Facing = 1;
    auto *left = new ArrowButton(&panel);
    left->setGeometry(50, 140, 28, 84);

    auto *vertical = new PictureScrollBar(&panel);
    vertical->setGeometry(90, 140, 16, 140);
    vertical->Value = 30;
    auto *morph = new PictureScrollBar(&panel);
    morph->Orient = 1;
    morph->setGeometry(120, 140, 280, 16);
    morph->Value = 40;
    // The caption is the value with a percent sign, so Value 40 shows "40 %".
    QObject::connect(morph, &ScrollBarBase::GetCaption, morph,
                     [morph](QString &text) { text = QString::number(morph->Value) + QStringLiteral(" %"); });
    auto *slider = new PictureSliderBar(&panel);
    slider->Orient = 1;
    slider->setGeometry(120, 170, 209, 15);
    slider->Max = 9;
    slider->Value = 3;

    auto *label = new SimpleLabel(&panel);
    label->setGeometry(120, 200, 200, 16);
    label->InitializeMe(QStringLiteral("17"), QStringLiteral("Arial"), 12, true, 1, 0x000000, 0xF3F3F3, false);

    auto *lockOff = new LockSwitch(&panel);
    lockOff->setGeometry(340, 200, 12, 12);
    auto *lockOn = new LockSwitch(&panel);
    lockOn->setGeometry(360, 200, 12, 12);
    // One lock is left off and one is set on, so both states appear.
    lockOn->setON(true);

    auto *picker = new ProgramChooser(&panel);
    picker->setGeometry(120, 230, 240, 22);
    picker->SelectItem(3, 47);

    auto *led = new LedCheckBox(&panel);
    led->setGeometry(120, 265, 146, 13);
    led->SetValue(true);
    auto *audition = new CaptionedLedCheckBox(&panel);
    audition->setGeometry(120, 285, 130, 16);
    audition->Caption = QStringLiteral("Auto Audition");
    audition->tSize = 10;
    auto *trackBox = new TransparentLedCheckBox(&panel);
    trackBox->setGeometry(260, 285, 79, 13);
    trackBox->fcolor = 0xFFFFFF;
    trackBox->SetCaption(QStringLiteral("Track 1"));
    trackBox->SetValue(true);

    auto *single = new SingleParameterControl(&panel);
    single->setGeometry(420, 110, 80, 90);
    // Byte 87 is VoiceByte::Tempo; it is shown under the caption BPM and given 120 below.
    single->InitializeMe(87, 16, QStringLiteral("BPM"), 0, 20, 73, 65, 0, 255, 3, 0, 159);
    // The parent offsets match the control's geometry of 420, 110.
    single->XarV->ParentLeft = 420;
    single->XarV->ParentTop = 110;
    single->Par_SetValueNS(0, 120);

    auto *amplifier = new EnvelopeGraph(&panel);
    amplifier->setGeometry(520, 110, 218, 80);
    amplifier->Initialize(10, 10, 200, 58, 3, true, true);
    amplifier->SetValueS(20, 40, 90, 50);
    auto *gridded = new EnvelopeGraph(&panel);
    gridded->setGeometry(520, 200, 218, 80);
    // Differs from the first graph in the sixth argument and the mid grid; PaintMe is called after
    // its values are set.
    gridded->Initialize(10, 10, 200, 58, 3, false, true);
    gridded->HasMidGrid = true;
    gridded->SetValueS(10, 30, 60, 70);
    gridded->PaintMe();

    panel.show();
    // After 600 ms the panel has been shown and painted; a grab of the whole panel is saved as
    // controls.png, and then the loop ends.
    QTimer::singleShot(600, &app, [&] {
        panel.grab().save(folder + QStringLiteral("/controls.png"));
        app.quit();
    });
    return app.exec();
}
