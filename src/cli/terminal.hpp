#pragma once

namespace calvetor::cli {

// Whether standard error is a terminal a person watches, rather than a
// file or a pipe that another program reads: only a terminal gets the
// progress line, whose rewriting would garble a log.
bool StandardErrorIsTerminal();

}  // namespace calvetor::cli
