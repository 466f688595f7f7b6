// Contract offers: terms, weights and who may sign.
#include "career/Transfers.h"
#include "world/TransferOffer.h"
