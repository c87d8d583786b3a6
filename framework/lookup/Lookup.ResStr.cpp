/*
 * Defines the lookup messages from the same list the header declares them from.
 */
#include "Lookup.ResStr.h"

#define TESSALY_RESSTR_FILE "Lookup.ResStr.inc"
#include "ResourceString.Define.h"
