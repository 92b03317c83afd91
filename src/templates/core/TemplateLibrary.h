#pragma once

#include "files/core/FileFormats.h"
#include "model/Program.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// One of the three template libraries: filter, arpeggiator or sequencer
// templates, each a whole program kept in its list of TemplateLists. What makes
// a template a filter, arpeggiator or sequencer template is only the list
// that holds it and how it is applied to the edit buffer.
class TemplateLibrary {
public:
    using Family = FileFormats::TemplateFamily;

    // Rows of the LOAD FROM... menu.
    static constexpr int FromFileRow = 0;
    static constexpr int FirstBankRow = 2;
    static constexpr int LastBankRow = 11;
    static constexpr int AllBanksRow = 13;
    // Rows of the EDIT menu.
    enum EditRow { CopyRow = 0, PasteRow = 1, DeleteRow = 3, ClearAllRow = 5 };

    explicit TemplateLibrary(Family family);

    Family family() const { return m_family; }
    QString title() const;
    QString addHelpTag() const;
    // The type code of the file dialogs (FileDialogs::F_LOAD, F_SAVE).
    int fileTypeCode() const;
    QStringList loadMenuRows() const;
    static QStringList editMenuRows();
    // The sequencer library's all-banks row has nothing to act on.
    bool loadMenuRowEnabled(int row) const;

    int count() const;
    // The template of the row, or nothing for a row outside the list.
    ProgramRef templateAt(int row) const;

    // The list operations: a copy of a whole program goes to the end (any
    // other length is refused); the data after the row moves down one place;
    // the list is emptied.
    void Temp_Add(const QByteArray &block);
    bool Temp_Delete(int row);
    void Temp_Reset();

    // The text of one cell of the template grid.
    QString caption(int row, int column) const;

    // ADD: the edit buffer as a new template.
    void addEditBuffer();
    // LOAD FROM... rows other than "From File...": a whole bank, or (arp
    // only) every program of the ten banks whose arpeggiator is on.
    void loadMenuRow(int row);
    // EDIT's Copy and Paste through the library's clipboard; false when
    // there was nothing to do.
    bool copy(int row);
    bool paste();
    // The template of the row into the edit buffer and the instrument;
    // false for a row outside the list.
    bool apply(int row);

    // The automatic file of the application folder.
    void loadAutomaticFile();
    bool saveAutomaticFile();

private:
    std::vector<ProgramRef> &list() const;
    int &counter() const;
    ProgramRef &clipboard() const;
    void addProgramsOf(int bank, bool arpOnly);

    Family m_family;
};
