#pragma once

//Run "tovik-render --sheet ...": write a worksheet PDF. Answers the process's exit code.
int RunSheetCommand(int argc, char** argv);
