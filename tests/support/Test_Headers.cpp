// The unit the test programs' precompiled headers are made with: it names no
// run folder, so that programs with program folders of their own share them.
