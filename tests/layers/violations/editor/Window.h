/*
 * Pulls in app/Shell.h and forward-declares Window without defining it.
 */
#pragma once
#include "app/Shell.h"
class Window;
