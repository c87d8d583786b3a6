/*
 * Gives the messages declared in Export.ResStr.h their definitions.
 */
#include "Export.ResStr.h"

#define TESSALY_RESSTR_FILE "Export.ResStr.inc"
#include "ResourceString.Define.h"
