/*
 * Builds the system's own question box and routes questions to it through UserInteraction.
 * QuestionBox is a fixed-size modal dialog with a centred, word-wrapped label and three buttons
 * kept in cmdOK by answer index (Cancel 0, OK 1, No 2). A press writes that index to
 * SharedState::MessageAnswer and accepts the dialog. FitText grows the box around the label and
 * moves the buttons with it, and ShowMe then runs the dialog modally. Escape and reject() are both
 * swallowed, so only a button closes it.
 */
#include "ui/MessageBox.h"

#include "app/core/SharedState.h"
#include "ui/AppFont.h"
#include "ui/core/UserInteraction.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <array>

namespace {

constexpr int BoxWidth = 327;
constexpr int BoxHeight = 88;
constexpr int TextLeft = 7;
constexpr int TextTop = 5;
constexpr int TextWidth = 316;
constexpr int TextHeight = 48;
constexpr int ScreenMargin = 80;
// The buttons are 20 high, so they span 59 to 79 inside the 88-high box.
constexpr int ButtonsTop = 59;
// Left edges of Cancel, OK and No: on screen Cancel, No, OK from left to right.
constexpr std::array<int, 3> ButtonLefts = {43, 217, 130};

}

QuestionBox::QuestionBox()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zevivav 6 Tonecraft"));
    // The customize hint with only the title hint drops the default title-bar buttons and keeps
    // the title.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(BoxWidth, BoxHeight);
    setModal(true);

    struct Layout {
        int index;
        const char *caption;
    };
    // Created in the order Cancel, No, OK.
    for (const Layout &b : {Layout { 0, "&Cancel" }, Layout { 2, "&NO" }, Layout { 1, "&OK" }}) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setGeometry(ButtonLefts[b.index], ButtonsTop, 75, 20);
        button->setFont(AppFont::systemFont(11));
        // Without auto-default, a focused button does not become the Enter target, so Enter stays
        // on OK.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, index = b.index] { cmdOK_Action(index); });
        cmdOK[b.index] = button;
    }
    cmdOK[1]->setDefault(true);

    Label = new QLabel(QStringLiteral("-"), this);
    Label->setGeometry(TextLeft, TextTop, TextWidth, TextHeight);
    Label->setAlignment(Qt::AlignCenter);
    Label->setWordWrap(true);
    Label->setFont(AppFont::systemFont(12));
}

void QuestionBox::cmdOK_Action(int index)
{
    SharedState::MessageAnswer = index;
    accept();
}

void QuestionBox::FitText()
{
    // A word too long for a line (a path) widens the box; more lines make it taller.
    const int widest = std::max(TextWidth, screen()->availableGeometry().width() - ScreenMargin);
    // Example: with 1920 available, widest is 1840; an unbreakable 500-wide path gives width 500
    // and grownWidth 184.
    const int width = std::clamp(Label->minimumSizeHint().width(), TextWidth, widest);
    const int height = std::max(TextHeight, Label->heightForWidth(width));
    const int grownWidth = width - TextWidth;
    const int grownHeight = height - TextHeight;
    Label->setGeometry(TextLeft, TextTop, width, height);
    for (std::size_t index = 0; index < cmdOK.size(); ++index)
        cmdOK[index]->move(ButtonLefts[index] + grownWidth / 2, ButtonsTop + grownHeight);
    setFixedSize(BoxWidth + grownWidth, BoxHeight + grownHeight);
}

void QuestionBox::ShowMe()
{
    setFocus();
    exec();
}

void QuestionBox::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Escape answers nothing.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event here keeps QDialog from handling Escape by rejecting.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Left empty, any route that calls reject leaves the box open and MessageAnswer unchanged.
void QuestionBox::reject()
{
    // Only a button press closes the box.
}

namespace MessageBox {

void MOKBox(const QString &text, bool showCancel, bool showOK, bool showNo)
{
    // The Buttons fields are ordered cancel, ok, no. Without an installed interaction, the answer
    // is Cancel (0).
    SharedState::MessageAnswer = UserInteraction::current().ask(text, {showCancel, showOK, showNo});
}

}
