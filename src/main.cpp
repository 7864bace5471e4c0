/*
 * Hands the game and the command line to the application runner and exits with its result.
 */
#include "assembly/game.h"
#include "platform/app/app.h"

int main(int argc, char** argv) { return fl::RunApplication(argc, argv, fl::FlatlifeGame()); }
