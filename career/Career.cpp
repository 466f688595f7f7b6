// The career library's own translation unit; the career's code lives in the
// files beside it.
