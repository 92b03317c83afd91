#pragma once

#include "ui/AppLook.h"

#include <QApplication>
#include <QTest>

// QTEST_MAIN with the application's own look, so that windows are tested as
// the user sees them.
#define ZV_WIDGET_TEST_MAIN(TestObject)                   \
    int main(int argc, char *argv[])                      \
    {                                                     \
        QApplication app(argc, argv);                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);          \
        AppLook::apply();                                 \
        TestObject test;                                  \
        QTEST_SET_MAIN_SOURCE_PATH                        \
        return QTest::qExec(&test, argc, argv);           \
    }
