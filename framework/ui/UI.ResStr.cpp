/*
 * Names the framework's message list before including the define header.
 */
#include "UI.ResStr.h"

#define TESSALY_RESSTR_FILE "UI.ResStr.inc"
#include "ResourceString.Define.h"
