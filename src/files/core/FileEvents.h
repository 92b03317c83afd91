#pragma once

#include <QObject>

// What the file code and the library tell the windows. The windows that show
// banks, the library, snapshots and templates connect here; the core never
// reaches for a window.
class FileEvents : public QObject {
    Q_OBJECT
public:
    static FileEvents &instance();

signals:
    // The programs of a bank of the bank store changed.
    void bankChanged(int bank);
    // The library category became the shown one and its list must be redrawn.
    void libraryCategoryShown(int category);
    // The count of a library category changed (its counter label).
    void libraryCountChanged(int category);
    // A library import is about to add many programs (hide the list) or is done.
    void libraryImportStarted();
    void libraryImportFinished();
    // A snapshot was appended to the snapshot list.
    void snapshotAdded(int index);
    // Templates were appended to a template list (a TemplateFamily value).
    void templatesAdded(int family);
    // An all-banks file was loaded and the user wants the user banks sent.
    void transmitAllUserRequested();
    // A sysex file holding program dumps is ready in the message list for
    // the bank loader.
    void bankLoaderRequested();

private:
    FileEvents() = default;
};
