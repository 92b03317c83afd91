#include "files/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace FileDialogs {

namespace {

Chooser installed;

QString showDialog(const Request &request)
{
    QFileDialog dialog(nullptr, request.title);
    dialog.setNameFilters(request.nameFilters);
    if (request.kind == Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(request.suggestedName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

}

void setChooser(Chooser chooser)
{
    installed = std::move(chooser);
}

QString choose(const Request &request)
{
    return installed ? installed(request) : showDialog(request);
}

}
