import Boravia.Ui

// Stands in for the quiz screen: the quiz menu's tests only see that it loads.
Node {
    objectName: "Quiz"
}
