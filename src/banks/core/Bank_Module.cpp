/*
 * Storage for the exchange-echo flag, which starts cleared.
 */
#include "banks/core/Bank_Module.h"

namespace Bank_Module {

bool EXCH_ENA = false;

}
