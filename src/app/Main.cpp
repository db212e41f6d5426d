/*
 * Passes all arguments, the program name first, to Play and returns its status.
 */
#include "app/CommandLine.h"

int main(int count, char** arguments) {
    return pw::CommandLine::Play({arguments, arguments + count});
}
