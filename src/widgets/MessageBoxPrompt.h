// The program's message boxes behind the prompt service.
#pragma once

// Makes message boxes the prompt service's default (the program calls it once at start).
void UseMessageBoxPrompts();
