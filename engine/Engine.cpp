// The engine library's own translation unit; the engine's code lives in the
// files beside it.
