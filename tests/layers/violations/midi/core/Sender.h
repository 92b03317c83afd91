#pragma once
#include "model/Program.h"
#include "editor/Window.h"
#include <QWidget>
#include <QtGui/QColor>
