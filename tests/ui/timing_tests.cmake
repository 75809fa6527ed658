set_tests_properties(LiveWindowTest.EventLoopAnswersWithin100MsDuringALoadAt150MsPerExchange
                     PROPERTIES RESOURCE_LOCK korvo-all-processors)
