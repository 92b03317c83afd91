/*
 * A fixed-size tool dialog that names and files a copy of a program in the program library. One
 * instance is kept through SingleWindow: instance() returns it and creates it if needed, and
 * current() returns only one that already exists. AddToLib or AddToSnap loads the program into the
 * working copy ATL and fills in the heading, name and category. Pressing either category label
 * opens a category menu. OK writes the cleaned name and chosen category into ATL, adds it, and, if
 * the add succeeds, shows that category; Cancel just closes.
 */
#include "soundtools/AddToLibraryWindow.h"

#include "app/core/WindowRegistry.h"
#include "files/core/ProgramLibrary.h"
#include "ui/AppFont.h"
#include "ui/ControlMenus.h"
#include "ui/SingleWindow.h"
#include "ui/WindowHelpers.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

SingleWindow<AddToLibraryWindow> &theWindow()
{
    // Created on the first call and shared by instance() and current().
    static SingleWindow<AddToLibraryWindow> single(SingleWindow<AddToLibraryWindow>::Destroy);
    return single;
}

// Stands in for each character outside printable ASCII in the stored name.
constexpr char ReplacementCharacter = '?';

QLabel *label(QWidget *parent, const QString &text, const QRect &rect)
{
    auto *result = new QLabel(text, parent);
    result->setGeometry(rect);
    result->setFont(AppFont::systemFont(12));
    return result;
}

QPushButton *button(QWidget *parent, const QString &text, const QRect &rect)
{
    auto *result = new QPushButton(text, parent);
    result->setGeometry(rect);
    result->setFont(AppFont::arial(11));
    // In Qt, a button without autoDefault does not become the default when it gets focus, so Enter
    // stays with OK.
    result->setAutoDefault(false);
    return result;
}

}

AddToLibraryWindow *AddToLibraryWindow::instance()
{
    return theWindow().get();
}

AddToLibraryWindow *AddToLibraryWindow::current()
{
    return theWindow().existing();
}

AddToLibraryWindow::AddToLibraryWindow() : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setFixedSize(291, 110);
    // ATL holds a full-size zeroed program even before the first prepare.
    ATL.SetData(QByteArray(Program::Size, '\0'));
    SText = label(this, QStringLiteral("Add To Librarian:"), QRect(42, 8, 209, 20));
    EText = new QLineEdit(this);
    EText->setGeometry(42, 29, 209, 23);
    Categ1 = label(this, QStringLiteral("Program Category:"), QRect(40, 55, 121, 20));
    Categ = label(this, QStringLiteral("Category"), QRect(163, 55, 108, 20));
    Categ->setFont(AppFont::systemFont(12, true));
    // The filters make both labels clickable.
    Categ1->installEventFilter(this);
    Categ->installEventFilter(this);
    PushButton1 = button(this, QStringLiteral("Cancel"), QRect(71, 83, 69, 22));
    PushButton2 = button(this, QStringLiteral("OK"), QRect(152, 83, 69, 22));
    PushButton2->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &AddToLibraryWindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AddToLibraryWindow::PushButton2_Action);
}

bool AddToLibraryWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A press on either label opens the menu; returning true keeps the label from handling the
    // press itself.
    if ((watched == Categ || watched == Categ1) && event->type() == QEvent::MouseButtonPress) {
        PopCatAP();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AddToLibraryWindow::AddToLib(const Program &program)
{
    prepare(program, QStringLiteral("Add To Librarian:"));
}

void AddToLibraryWindow::AddToSnap(const Program &program)
{
    prepare(program, QStringLiteral("Add Program Snap Shot:"));
}

void AddToLibraryWindow::prepare(const Program &program, const QString &heading)
{
    ATL = Program();
    // A program whose data is not exactly Program::Size bytes is replaced by a zeroed one, so the
    // name and category come from zeros.
    ATL.SetData(program.Data.size() == Program::Size ? program.Data : QByteArray(Program::Size, '\0'));
    TypeX = 0;
    SText->setText(heading);
    // This category is what OK stores unless a menu choice changes it.
    categX = ATL.Cat();
    EText->setText(ATL.Name().trimmed());
    Categ->setText(ATL.Category());
    Categ->setVisible(true);
    WindowHelpers::CenterWithSize(this);
}

void AddToLibraryWindow::setCategory(int category)
{
    categX = category;
    // The index is used directly as a title index; the menu offers only indexes it read titles
    // from.
    Categ->setText(ProgramLibrary::CategoryTitles[category]);
}

void AddToLibraryWindow::PopCatAP()
{
    QMenu menu;
    // Only the first ShownCategoryCount categories with a non-empty title are offered; each action
    // keeps its own index, so a gap in the titles does not shift the indexes after it.
    for (int category = 0; category < ProgramLibrary::ShownCategoryCount; ++category) {
        const QString &name = ProgramLibrary::CategoryTitles[category];
        if (!name.isEmpty())
            menu.addAction(name)->setData(category);
    }
    // A dismissed menu returns no action and the category stays.
    if (QAction *chosen = ControlMenus::exec(menu, QCursor::pos()))
        setCategory(chosen->data().toInt());
}

QString AddToLibraryWindow::libraryName(const QString &typed)
{
    // The name is cut to NameLength first and then each character below 32 or above 126 becomes
    // '?', so "Bass\tLine" becomes "Bass?Line" without changing its length.
    QString name = typed.left(Program::NameLength);
    for (QChar &character : name) {
        if (character.unicode() < 32 || character.unicode() > 126)
            character = QLatin1Char(ReplacementCharacter);
    }
    return name;
}

void AddToLibraryWindow::PushButton1_Action()
{
    // Nothing is added, and ATL keeps the prepared data.
    close();
}

void AddToLibraryWindow::PushButton2_Action()
{
    ATL.SetNameA(libraryName(EText->text()));
    ATL.SetCat(categX);
    // Nothing is shown if the add fails. Otherwise, while TypeX is 0, the registry is asked to
    // select the category in an open bank manager window; when that returns false, the library
    // shows the category instead. The dialog closes in every case.
    if (ProgramLibrary::AddFromOutsideBankManager(ATL, categX) && TypeX == 0
        && !WindowRegistry::open(QStringLiteral("BankManagerWindow.SelectCurCat"), categX))
        ProgramLibrary::Libra_DisplayCat(categX);
    close();
}
