/*
 * Defines, from the same list, the messages DB.ResStr.h declares.
 */
#include "DB.ResStr.h"

#define TESSALY_RESSTR_FILE "DB.ResStr.inc"
#include "ResourceString.Define.h"
