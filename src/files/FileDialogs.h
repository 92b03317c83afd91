#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The modal open and save dialogs of the file commands. Tests install a
// chooser that answers without a window.
namespace FileDialogs {

enum class Kind { Open, Save };

struct Request {
    Kind kind;
    QString title;
    QStringList nameFilters;
    QString suggestedName;
};

// Returns the chosen absolute path, or an empty string for a cancel.
using Chooser = std::function<QString(const Request &request)>;

// An empty chooser brings back the real dialog.
void setChooser(Chooser chooser);

QString choose(const Request &request);

}
