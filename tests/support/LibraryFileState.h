#pragma once

#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QList>

// The bank manager's library file as the add-to-library tests see it: written
// before the bank manager reads it, read back after the save at quit.
namespace LibraryFileState {

// The programs the library file starts with: three of the category, one of category 2.
QList<QByteArray> filePrograms(int category);

// A test's own home whose library file holds filePrograms(category), with a
// fresh bank store, library and category names and an empty window registry.
class Start {
public:
    explicit Start(int category);

private:
    TestEnvironment::TemporaryHome m_home;
};

// The programs the library file holds, in file order.
QList<QByteArray> read();
// The programs in the order a save writes them: category by category.
QList<QByteArray> savedOrder(QList<QByteArray> programs);

}
