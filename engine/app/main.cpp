/*
 * Hands the process arguments to the engine and returns its exit status.
 */
#include "engine/app/Application.h"

int main(int argc, char** argv) { return Engine::Main(argc, argv); }
