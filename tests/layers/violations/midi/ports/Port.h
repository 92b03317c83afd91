#pragma once
#include "ui/Look.h"
