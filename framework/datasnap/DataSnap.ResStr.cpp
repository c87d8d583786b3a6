/*
 * Defines the message constants from the list the header declares.
 */
#include "DataSnap.ResStr.h"

#define TESSALY_RESSTR_FILE "DataSnap.ResStr.inc"
#include "ResourceString.Define.h"
