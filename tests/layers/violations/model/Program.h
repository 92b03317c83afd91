#pragma once
#include "midi/core/Sender.h"
