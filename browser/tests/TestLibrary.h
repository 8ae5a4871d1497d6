#pragma once

// Small libraries of our own for the tests of the window's parts, put into SysLibrary.

#include "GosItem.h"

#include <QString>

#include <cstdint>
#include <string>

//Bytes of text as the library stores names: GBK.
std::string Gbk(const QString& text);

//Add a record of type (kGosGame or kGosProblem) with the SGF text to a folder of SysLibrary.
void AddRecord(TGosItem* folder, const QString& name, std::uint8_t type, const char* sgf);

//Fill SysLibrary: 习题训练 / 吃子练习 (three problems, the third point-marking) and 习题训练 / 棋谱
//(two game records).
void FillTestLibrary();
