// Written with its suite.
